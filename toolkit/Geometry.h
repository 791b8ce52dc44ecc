/*
 * Holds integer point, size and rectangle values that compare member by member. Rect edges are
 * half-open, so Width and Height are plain differences, and a rectangle whose right equals its
 * left holds no pixel.
 */
#pragma once

namespace rewrix {

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle in surface pixels; right and bottom are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Rect Translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect Intersected(const Rect& o) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline Rect Rect::Intersected(const Rect& o) const {
    Rect r{left > o.left ? left : o.left, top > o.top ? top : o.top,
           right < o.right ? right : o.right, bottom < o.bottom ? bottom : o.bottom};
    // Any empty overlap becomes the all-zero Rect, so empty results compare equal. For example,
    // {0,0,10,10} and {5,5,20,20} give {5,5,10,10}, while {0,0,10,10} and {10,0,20,10} give {}.
    if (r.IsEmpty()) {
        return {};
    }
    return r;
}

} // namespace rewrix
