/*
 * Shows or hides a character's object by the simulation events that name its entity. Start adds
 * the listeners, lets the derived class introduce the character, and then catches up from the
 * frames with what happened earlier. The commands and getters do not depend on those listeners,
 * only on the runner and the entity.
 */
#include "client/match/characters/character_view.h"

#include "platform/views/sim_events.h"
#include "simulation/model/commands.h"
#include "simulation/model/events.h"

namespace romp {
namespace {

// The events concern any entity, so a filter lets through those of this character. The filter
// outlives this call: it holds its own copy of the handler, but the character only by reference.
template <class Event, class Handler>
void ListenToOwn(CharacterView& character, EventStage stage, Handler handler) {
    const auto filter = [&character, handler](const Event& event) {
        if (event.Entity == character.Entity()) handler();
    };
    ListenToEvent<Event>(character, filter, stage);
}

}  // namespace

void CharacterView::Respawn() const { DefaultRunner().SendCommand(CommandRespawnEntity{Entity()}); }

void CharacterView::SetRespawnPosition(FixedVector3 position, FixedQuaternion rotation) const {
    DefaultRunner().SendCommand(CommandSetNewRespawnPosition{Entity(), position, rotation});
}

// The storage's list can only be read through its frame, so the positions are copied out and stay
// valid without it. An entity that has no storage gives an empty list.
std::vector<FixedVector3> CharacterView::GetVisitedRespawnPositions() const {
    std::vector<FixedVector3> positions;
    const SimFrame* frame = DefaultRunner().Verified();
    if (const auto* storage = frame ? frame->TryGet<VisitedRespawnPointsStorage>(Entity()) : nullptr) {
        for (const FixedVector3& position : frame->Resolve(storage->visitedRespawns)) positions.push_back(position);
    }
    return positions;
}

FixedVector3 CharacterView::GetCurrentRespawnPosition() const {
    const SimFrame* frame = DefaultRunner().Verified();
    const auto* respawn = frame ? frame->TryGet<RespawnPosition>(Entity()) : nullptr;
    return respawn ? respawn->position : FixedVector3{};
}

std::string CharacterView::GetNickName(const SimFrame& frame) const {
    const auto* holder = frame.TryGet<NickNameHolder>(Entity());
    return holder ? holder->NickName.ToUtf8() : std::string{};
}

void CharacterView::OnCreate() { view = Object().Find<SimEntityView>(); }

// Ties one kind of event to the three stages of a prediction. The confirmation is kept by
// reference, so it must live as long as the listeners do: pass a member such as OnDeath, not a
// temporary.
template <class Event>
void CharacterView::HideOn(const ObserverList<>& confirmation) {
    ListenToOwn<Event>(*this, EventStage::Raised, [this] { Object().SetActive(false); });
    ListenToOwn<Event>(*this, EventStage::Confirmed, [&confirmation] { confirmation.Raise(); });
    ListenToOwn<Event>(*this, EventStage::Cancelled, [this] { ShowAsPredicted(); });
}

void CharacterView::Start() {
    if (!DefaultRunner().HasGame()) return;
    HideOn<EventOnEntityDeath>(OnDeath);
    HideOn<EventOnEntityFinished>(OnFinish);
    ListenToOwn<EventOnRespawnEntity>(*this, EventStage::Raised, [this] { OnCharacterRespawn(); });
    ListenToOwn<EventOnRespawnEntity>(*this, EventStage::Cancelled, [this] { ShowAsPredicted(); });
    Introduce();

    // Someone who comes late, or comes back, has missed the events.
    ShowAsPredicted();
    const SimFrame* verified = DefaultRunner().Verified();
    // Finishing is tested first, so a character that is both finished and dead raises OnFinish
    // alone.
    if (verified && verified->Has<Finished>(Entity())) {
        OnFinish.Raise();
    } else if (verified && IsCharacterDead(*verified, Entity())) {
        OnDeath.Raise();
    }
}

// Judges by the frame and not by the event that was cancelled: taking back a death must not show a
// character that has finished. Without a predicted frame the object stays as it is.
void CharacterView::ShowAsPredicted() {
    if (const SimFrame* frame = DefaultRunner().Predicted()) {
        Object().SetActive(!IsCharacterDead(*frame, Entity()) && !frame->Has<Finished>(Entity()));
    }
}

void BotView::Introduce() {
    nickNameView->SetNickName(GetNickName(*DefaultRunner().Predicted()));
    nickNameView->SetState(true);
}

}  // namespace romp
