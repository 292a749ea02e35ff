#pragma once

#include <string>
#include <vector>

#include "client/match/characters/nick_name_view.h"
#include "platform/sim/math/fixed_quaternion.h"
#include "platform/views/sim_entity_view.h"

namespace romp {

/// What players' and bots' views share: a character is hidden from its death or finish until it respawns.
///
/// It is hidden as soon as either is predicted, and shown again if that turns out wrong. OnDeath and OnFinish wait for
/// the verified tick, so whatever they open, record or pay never has to be taken back.
class CharacterView : public Component {
public:
    ObserverList<> OnDeath;
    ObserverList<> OnFinish;

    ROMP_FIELDS(nickNameView)

    EntityHandle Entity() const { return view->Entity(); }

    /// These two send a command.
    void Respawn() const;
    void SetRespawnPosition(FixedVector3 position, FixedQuaternion rotation) const;

    /// These two read the verified frame, and are empty and zero without one.
    std::vector<FixedVector3> GetVisitedRespawnPositions() const;
    FixedVector3 GetCurrentRespawnPosition() const;

    /// Not made plain: it may hold anything that a peer wrote.
    std::string GetNickName(const SimFrame& frame) const;

protected:
    void OnCreate() override;
    void Start() override;

    /// Learns who the character is, when the view starts.
    virtual void Introduce() = 0;
    virtual void OnCharacterRespawn() { Object().SetActive(true); }

    Ref<NickNameView> nickNameView;

private:
    template <class Event>
    void HideOn(const ObserverList<>& confirmation);
    void ShowAsPredicted();

    Ref<SimEntityView> view;
};

/// A character that no player has ever controlled.
class BotView final : public CharacterView {
private:
    void Introduce() override;
};

}  // namespace romp
