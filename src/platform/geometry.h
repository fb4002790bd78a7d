#pragma once
// Small 2-D geometry for the display list: points, rectangles and affine matrices.
#include <algorithm>
#include <cmath>

namespace plat {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return !(w > 0 && h > 0); }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool intersects(const Rect& o) const {
        return !empty() && !o.empty() && x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
    }
    Rect intersection(const Rect& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // Union; an empty rectangle contributes nothing.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
};

// Affine map: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // this * m: apply m first, then this.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
                a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    double det() const { return a * d - b * c; }
    bool invertible() const { return std::fabs(det()) > 1e-12; }
    Matrix inverse() const {
        double k = det();
        if (std::fabs(k) <= 1e-12) return {0, 0, 0, 0, 0, 0};
        return {d / k, -b / k, -c / k, a / k, (c * ty - d * tx) / k, (b * tx - a * ty) / k};
    }
    // Bounding box of a local rectangle after the map.
    Rect mapRect(const Rect& r) const {
        if (r.empty()) return {};
        Point p[4] = {apply(r.x, r.y), apply(r.right(), r.y), apply(r.x, r.bottom()), apply(r.right(), r.bottom())};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::min(l, q.x); t = std::min(t, q.y);
            rr = std::max(rr, q.x); bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    // Translate, rotate (degrees, clockwise on a y-down screen), scale: the transform of a clip.
    static Matrix compose(double x, double y, double sx, double sy, double rotDeg) {
        if (rotDeg == 0) return {sx, 0, 0, sy, x, y};  // most clips: no turn to work out
        double r = rotDeg * M_PI / 180.0;
        double cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
};

}  // namespace plat
