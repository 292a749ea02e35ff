#pragma once

#include "platform/base/bit_stream.h"
#include "platform/sim/math/fixed_vector.h"

namespace romp {

enum class InputButtons : uint8_t { Jump = 1, Sprint = 2, Hit = 4, Action = 8, Attack = 16, Defend = 32 };
ROMP_FLAGS(InputButtons, Jump, Sprint, Hit, Action, Attack, Defend)

/// A button's history, in tick numbers. On the wire it is one bit: down or not.
struct SimButton {
    int32_t ReleaseTick = 0;
    int32_t PressTick = 0;
    int32_t UpdateTick = 0;

    ROMP_FIELDS(ReleaseTick, PressTick, UpdateTick)

    /// A button as a client reports it.
    static constexpr SimButton FromState(bool down) { return {down ? 0 : 1, down ? 1 : 0, 0}; }

    bool IsDown() const { return PressTick > ReleaseTick; }
    /// True only in the tick in which it went down.
    bool WasPressed() const { return PressTick == UpdateTick && PressTick > 0; }

    void Update(int32_t tick, bool down);
    void Serialize(BitStream& stream);
};

/// What one player does in one tick.
struct Input {
    SimButton Action;
    SimButton Attack;
    SimButton Defend;
    SimButton Hit;
    SimButton Jump;
    SimButton Sprint;
    FixedVector2 Direction;  ///< X along the world's X, Y along the world's Z.

    ROMP_FIELDS(Action, Attack, Defend, Hit, Jump, Sprint, Direction)

    /// The input that a client sends while it holds these buttons down.
    static Input Holding(InputButtons buttons, FixedVector2 direction);

    static Input Read(BitStream& stream) { return stream.Read<Input>(); }
    void Write(BitStream& stream) const { stream.Write(*this); }
    Bytes ToByteArray() const;
};

}  // namespace romp
