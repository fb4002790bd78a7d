/*
 * Turns shapes into indexed triangles appended to a Mesh, so several shapes can share one buffer.
 * Fills are cut into fans or ears, while bands pair an outer and an inner copy of the outline and
 * join them with two triangles per side. Polygon builders first run their corners through
 * cleanPolygon, which rewrites poly_, and take the winding from signedArea2 so either direction
 * works. That shared scratch state means one Tessellator must not serve two threads at once.
 */
#include "platform/sdl/tessellate.h"

#include <algorithm>
#include <cmath>

namespace plat::sdl {

namespace {
// Largest miter length, as a multiple of the offset; a right angle needs about 1.41, a corner
// sharper than about 29 degrees more than 4.
constexpr double kMiterLimit = 4.0;

// Twice the signed area of triangle abc, zero when the three are in line. Callers multiply by the
// polygon's sign, so positive means a convex corner for either winding.
double cross(const Point& a, const Point& b, const Point& c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

// Whether p lies in the triangle abc (edges included), given the polygon's orientation sign.
bool inTriangle(const Point& p, const Point& a, const Point& b, const Point& c, double sign) {
    double d1 = cross(a, b, p) * sign, d2 = cross(b, c, p) * sign, d3 = cross(c, a, p) * sign;
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

Point unit(double x, double y) {
    double l = std::sqrt(x * x + y * y);
    return l > 0 ? Point{x / l, y / l} : Point{0, 0};
}
}  // namespace

// A chord strays from its circle by r * (1 - cos(pi / n)); solving for 0.35 pixels gives n. Radius
// 100 gives c = 0.9965 and pi / 0.0837 = 37.5, so 38 sides.
int ellipseSides(double radiusPixels) {
    if (!(radiusPixels > 0.5)) return 8;
    double c = 1.0 - 0.35 / radiusPixels;
    if (c <= 0) return 8;
    int n = static_cast<int>(std::ceil(M_PI / std::acos(c)));
    return std::clamp(n, 8, 160);
}

// Shoelace sum: the square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2.
double signedArea2(const std::vector<Point>& pts) {
    double s = 0;
    for (std::size_t i = 0, n = pts.size(); i < n; ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % n];
        s += a.x * b.y - b.x * a.y;
    }
    return s;
}

void Tessellator::fillRect(Mesh& m, const Rect& r) {
    if (r.empty()) return;
    int a = m.add(r.x, r.y), b = m.add(r.right(), r.y), c = m.add(r.right(), r.bottom()), d = m.add(r.x, r.bottom());
    m.triangle(a, b, c);
    m.triangle(a, c, d);
}

void Tessellator::fillEllipse(Mesh& m, const Rect& box, int sides) {
    if (box.empty()) return;
    double rx = box.w / 2, ry = box.h / 2, cx = box.cx(), cy = box.cy();
    int centre = m.add(cx, cy);
    int first = m.add(cx + rx, cy);
    int prev = first;
    // The rim starts with first at angle 0, so the loop adds sides - 1 points and the last
    // triangle returns to first.
    for (int i = 1; i < sides; ++i) {
        double t = 2 * M_PI * i / sides;
        int p = m.add(cx + rx * std::cos(t), cy + ry * std::sin(t));
        m.triangle(centre, prev, p);
        prev = p;
    }
    m.triangle(centre, prev, first);
}

// Repeated corners would leave zero-length edges, which have no normal for bandPolygon and a zero
// turn in fillPolygon.
void Tessellator::cleanPolygon(const std::vector<Point>& pts) {
    poly_.clear();
    for (const Point& p : pts) {
        if (!poly_.empty() && std::fabs(poly_.back().x - p.x) < 1e-9 && std::fabs(poly_.back().y - p.y) < 1e-9)
            continue;
        poly_.push_back(p);
    }
    // The corner list is closed on its own; a copy of the first corner at the end is dropped.
    while (poly_.size() > 1 && std::fabs(poly_.back().x - poly_.front().x) < 1e-9 &&
           std::fabs(poly_.back().y - poly_.front().y) < 1e-9)
        poly_.pop_back();
}

void Tessellator::fillPolygon(Mesh& m, const std::vector<Point>& pts) {
    cleanPolygon(pts);
    const std::size_t n = poly_.size();
    if (n < 3) return;
    double area = signedArea2(poly_);
    if (std::fabs(area) < 1e-12) return;
    double sign = area > 0 ? 1 : -1;

    int base = static_cast<int>(m.points.size());
    for (const Point& p : poly_) m.points.push_back(p);

    bool convex = true;
    for (std::size_t i = 0; i < n && convex; ++i)
        if (cross(poly_[(i + n - 1) % n], poly_[i], poly_[(i + 1) % n]) * sign < 0) convex = false;
    if (convex) {
        for (std::size_t i = 1; i + 1 < n; ++i)
            m.triangle(base, base + static_cast<int>(i), base + static_cast<int>(i + 1));
        return;
    }

    // Ear clipping: cut off a corner whose triangle holds no other corner, until three remain.
    ring_.clear();
    // ring_ holds the poly_ indices still to be cut; each outer pass removes one or returns, so
    // the loop ends. For the L shape (0,0), (2,0), (2,1), (1,1), (1,2), (0,2), corner 0 is refused
    // because (1,1) lies on its cut edge, and corner 1 is clipped first.
    for (std::size_t i = 0; i < n; ++i) ring_.push_back(static_cast<int>(i));
    while (ring_.size() > 3) {
        const std::size_t k = ring_.size();
        bool cut = false;
        for (std::size_t i = 0; i < k; ++i) {
            int ia = ring_[(i + k - 1) % k], ib = ring_[i], ic = ring_[(i + 1) % k];
            const Point &a = poly_[ia], &b = poly_[ib], &c = poly_[ic];
            double turn = cross(a, b, c) * sign;
            if (std::fabs(turn) < 1e-12) {  // a corner on a straight edge adds no area
                ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(i));
                cut = true;
                break;
            }
            if (turn < 0) continue;  // reflex corner
            bool empty = true;
            for (std::size_t j = 0; j < k && empty; ++j) {
                int ij = ring_[j];
                if (ij == ia || ij == ib || ij == ic) continue;
                if (inTriangle(poly_[ij], a, b, c, sign)) empty = false;
            }
            if (!empty) continue;
            m.triangle(base + ia, base + ib, base + ic);
            ring_.erase(ring_.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
        if (!cut) {
            // No ear: the outline crosses itself. Cover what is left with a fan.
            for (std::size_t i = 1; i + 1 < ring_.size(); ++i)
                m.triangle(base + ring_[0], base + ring_[i], base + ring_[i + 1]);
            return;
        }
    }
    if (ring_.size() == 3) m.triangle(base + ring_[0], base + ring_[1], base + ring_[2]);
}

// With outer = 1 and inner = -1, a 10 by 6 rectangle gets a 12 by 8 outer and an 8 by 4 inner
// edge. An empty inner rectangle leaves no hole, so the outer one is filled whole.
void Tessellator::bandRect(Mesh& m, const Rect& r, double outer, double inner) {
    Rect o{r.x - outer, r.y - outer, r.w + 2 * outer, r.h + 2 * outer};
    Rect i{r.x - inner, r.y - inner, r.w + 2 * inner, r.h + 2 * inner};
    if (o.empty()) return;
    if (i.empty()) {
        fillRect(m, o);
        return;
    }
    int o0 = m.add(o.x, o.y), o1 = m.add(o.right(), o.y), o2 = m.add(o.right(), o.bottom()), o3 = m.add(o.x, o.bottom());
    int i0 = m.add(i.x, i.y), i1 = m.add(i.right(), i.y), i2 = m.add(i.right(), i.bottom()), i3 = m.add(i.x, i.bottom());
    int os[4] = {o0, o1, o2, o3}, is[4] = {i0, i1, i2, i3};
    for (int k = 0; k < 4; ++k) {
        int n = (k + 1) % 4;
        m.triangle(os[k], os[n], is[n]);
        m.triangle(os[k], is[n], is[k]);
    }
}

// Adding one offset to both radii is an exact parallel curve only for a circle; other ellipses get
// the full width at the ends of their axes and an approximation between.
void Tessellator::bandEllipse(Mesh& m, const Rect& box, double outer, double inner, int sides) {
    double rx = box.w / 2, ry = box.h / 2;
    double orx = rx + outer, ory = ry + outer, irx = rx + inner, iry = ry + inner;
    if (orx <= 0 || ory <= 0) return;
    if (irx <= 0 || iry <= 0) {
        fillEllipse(m, {box.cx() - orx, box.cy() - ory, 2 * orx, 2 * ory}, sides);
        return;
    }
    double cx = box.cx(), cy = box.cy();
    int first = static_cast<int>(m.points.size());
    for (int k = 0; k < sides; ++k) {
        double t = 2 * M_PI * k / sides, c = std::cos(t), s = std::sin(t);
        m.add(cx + orx * c, cy + ory * s);
        m.add(cx + irx * c, cy + iry * s);
    }
    for (int k = 0; k < sides; ++k) {
        // Points alternate outer and inner, so a + 1 is the inner partner of a; the modulo joins
        // the last pair to the first.
        int a = first + 2 * k, b = first + 2 * ((k + 1) % sides);
        m.triangle(a, b, b + 1);
        m.triangle(a, b + 1, a + 1);
    }
}

void Tessellator::bandPolygon(Mesh& m, const std::vector<Point>& pts, double outer, double inner) {
    cleanPolygon(pts);
    const std::size_t n = poly_.size();
    if (n < 2) return;
    double area = signedArea2(poly_);
    double sign = area >= 0 ? 1 : -1;
    int first = static_cast<int>(m.points.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Point& p = poly_[i];
        const Point& prev = poly_[(i + n - 1) % n];
        const Point& next = poly_[(i + 1) % n];
        Point d0 = unit(p.x - prev.x, p.y - prev.y), d1 = unit(next.x - p.x, next.y - p.y);
        // For the top edge (1, 0) of a clockwise shape this gives (0, -1), up on a y-down screen;
        // sign flips it for the other winding.
        Point n0{d0.y * sign, -d0.x * sign}, n1{d1.y * sign, -d1.x * sign};  // outward normals
        double dot = n0.x * n1.x + n0.y * n1.y;
        Point miter;
        double sumx = n0.x + n1.x, sumy = n0.y + n1.y;
        if (1 + dot > 2 / (kMiterLimit * kMiterLimit)) {
            // This vector projects to exactly 1 on both normals, so moving the corner by miter *
            // offset shifts both edges by offset. Its length is sqrt(2 / (1 + dot)), which the
            // test above keeps below kMiterLimit and clear of a division by zero.
            miter = {sumx / (1 + dot), sumy / (1 + dot)};
        } else {
            // A very sharp corner: cut the miter at its limit.
            Point dir = unit(sumx, sumy);
            // The normals cancel where the outline doubles straight back; the incoming direction,
            // which points past the tip, stands in.
            if (dir.x == 0 && dir.y == 0) dir = d0;
            miter = {dir.x * kMiterLimit, dir.y * kMiterLimit};
        }
        m.add(p.x + miter.x * outer, p.y + miter.y * outer);
        m.add(p.x + miter.x * inner, p.y + miter.y * inner);
    }
    for (std::size_t k = 0; k < n; ++k) {
        int a = first + 2 * static_cast<int>(k), b = first + 2 * static_cast<int>((k + 1) % n);
        m.triangle(a, b, b + 1);
        m.triangle(a, b + 1, a + 1);
    }
}

void Tessellator::segment(Mesh& m, Point a, Point b, double w, int capSides) {
    if (!(w > 0)) return;
    double h = w / 2;
    Point u = unit(b.x - a.x, b.y - a.y);
    if (u.x == 0 && u.y == 0) {
        fillEllipse(m, {a.x - h, a.y - h, w, w}, std::max(8, 2 * capSides));
        return;
    }
    Point nrm{-u.y, u.x};
    int a0 = m.add(a.x + nrm.x * h, a.y + nrm.y * h), a1 = m.add(a.x - nrm.x * h, a.y - nrm.y * h);
    int b0 = m.add(b.x + nrm.x * h, b.y + nrm.y * h), b1 = m.add(b.x - nrm.x * h, b.y - nrm.y * h);
    m.triangle(a0, b0, b1);
    m.triangle(a0, b1, a1);
    // A one-sided cap would be a triangle without area, so below 2 the ends stay square.
    if (capSides < 2) return;
    // Half discs on both ends, from one side of the line to the other.
    auto cap = [&](Point c, Point dir, int from, int to) {
        int centre = m.add(c.x, c.y);
        int prev = from;
        Point side{-dir.y, dir.x};  // from + side*h is the first corner
        // The sweep runs from side through dir to -side. With capSides = 4 it adds 3 rim points
        // and 4 triangles, reusing the line's own corners at both ends.
        for (int k = 1; k < capSides; ++k) {
            double t = M_PI * k / capSides;
            double cs = std::cos(t), sn = std::sin(t);
            int p = m.add(c.x + (side.x * cs + dir.x * sn) * h, c.y + (side.y * cs + dir.y * sn) * h);
            m.triangle(centre, prev, p);
            prev = p;
        }
        m.triangle(centre, prev, to);
    };
    cap(b, u, b0, b1);
    // Reversing the direction flips side as well, so this cap must start at a1, not a0.
    cap(a, Point{-u.x, -u.y}, a1, a0);
}

}  // namespace plat::sdl
