#pragma once

#include "platform/engine/scene/rect.h"

namespace romp {

/// Moves, turns and scales points of the plane.
struct PlaneTransform {
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    Vector2 Origin{0};

    Vector2 Direction(Vector2 vector) const { return AxisX * vector.x + AxisY * vector.y; }
    Vector2 operator()(Vector2 point) const { return Origin + Direction(point); }

    /// `inner` first, then this.
    PlaneTransform operator*(const PlaneTransform& inner) const {
        return {Direction(inner.AxisX), Direction(inner.AxisY), (*this)(inner.Origin)};
    }

    /// How much longer lengths become, on average.
    float Scale() const;

    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;

    /// The point that is transformed to `point`; zero when everything is scaled to nothing.
    Vector2 Inverse(Vector2 point) const;
};

/// Where and how one widget appears, as of the last layout.
struct Placement {
    Rect Area;                ///< Canvas units, around the widget's own centre.
    Rect Content;             ///< The part of it inside the padding, for children and text.
    PlaneTransform ToScreen;  ///< From those units to screen pixels.
    float PixelsPerUnit = 1;  ///< Of the canvas, whatever the widget's own scale.
    Rect Clip;                ///< Screen pixels.
    Rect ChildClip;           ///< Screen pixels.
    float Opacity = 1;
    bool Greyed = false;  ///< Part of a control that cannot be used.
    int SortOrder = 0;

    Rect ScreenRect() const { return ToScreen.Bounds(Area); }
    bool IsVisible() const { return Opacity > 0 && ToScreen.Scale() > 0; }
    bool Covers(Vector2 screenPoint) const {
        return IsVisible() && Clip.Contains(screenPoint) && Area.Contains(ToScreen.Inverse(screenPoint));
    }
};

}  // namespace romp
