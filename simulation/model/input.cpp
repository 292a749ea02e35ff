/*
 * Keeps button histories as ticks and converts inputs to and from their wire form.
 */
#include "simulation/model/input.h"

namespace romp {

void SimButton::Update(int32_t tick, bool down) {
    // Set even when the state is unchanged, because WasPressed compares it with PressTick: a press
    // at tick 5 no longer counts at tick 6.
    UpdateTick = tick;
    if (down == IsDown()) return;
    (down ? PressTick : ReleaseTick) = tick;
}

void SimButton::Serialize(BitStream& stream) {
    bool down = IsDown();
    stream.Serialize(down);
    // Reading discards the old history; the ticks become 0 and 1, enough for IsDown but not real
    // times.
    if (stream.IsReading()) *this = FromState(down);
}

Input Input::Holding(InputButtons buttons, FixedVector2 direction) {
    const auto state = [buttons](InputButtons button) { return SimButton::FromState(IsFlagSet(buttons, button)); };
    return {
        .Action = state(InputButtons::Action),
        .Attack = state(InputButtons::Attack),
        .Defend = state(InputButtons::Defend),
        .Hit = state(InputButtons::Hit),
        .Jump = state(InputButtons::Jump),
        .Sprint = state(InputButtons::Sprint),
        .Direction = direction,
    };
}

Bytes Input::ToByteArray() const {
    BitStream stream = BitStream::Writer();
    Write(stream);
    return stream.TakeBytes();
}

}  // namespace romp
