#pragma once
// Triangles for the renderer's shapes: filled rectangles, ellipses and polygons, and the bands
// that draw outlines, drawn lines and inner glows. Everything is built in the clip's own
// coordinates; the renderer maps the points through the clip's matrix afterwards, so rotation,
// scale and skew stay exact. No SDL here: this is plain geometry.
#include <cstddef>
#include <vector>

#include "platform/geometry.h"

namespace plat::sdl {

// Points and the triangles over them (three indices each).
struct Mesh {
    std::vector<Point> points;
    std::vector<int> indices;

    void clear() {
        points.clear();
        indices.clear();
    }
    int add(double x, double y) {
        points.push_back({x, y});
        return static_cast<int>(points.size()) - 1;
    }
    void triangle(int a, int b, int c) {
        indices.push_back(a);
        indices.push_back(b);
        indices.push_back(c);
    }
    std::size_t triangles() const { return indices.size() / 3; }
};

// Number of sides that keeps an ellipse of this radius (in output pixels) within a third of a
// pixel of the true curve.
int ellipseSides(double radiusPixels);

// Twice the signed area of a closed polygon (positive when its corners run clockwise on a
// y-down screen).
double signedArea2(const std::vector<Point>& pts);

// Builds triangles into a Mesh, appending to what it holds. Keeps its scratch buffers between
// calls so that drawing a frame does not allocate once the buffers have grown.
class Tessellator {
public:
    void fillRect(Mesh& m, const Rect& r);
    void fillEllipse(Mesh& m, const Rect& box, int sides);
    // Any simple polygon, convex or not (ear clipping; a fan when it is convex). A polygon that
    // crosses itself still gets triangles covering roughly its area.
    void fillPolygon(Mesh& m, const std::vector<Point>& pts);

    // Bands between two offsets of the outline, measured outwards along the normal: an outline
    // of width w is band(+w/2, -w/2); an inner glow of depth d is band(0, -d).
    void bandRect(Mesh& m, const Rect& r, double outer, double inner);
    void bandEllipse(Mesh& m, const Rect& box, double outer, double inner, int sides);
    void bandPolygon(Mesh& m, const std::vector<Point>& pts, double outer, double inner);

    // A drawn line of width w with round ends (a dot when both ends are the same point).
    void segment(Mesh& m, Point a, Point b, double w, int capSides);

private:
    void cleanPolygon(const std::vector<Point>& pts);  // into poly_, dropping repeated corners
    std::vector<Point> poly_;
    std::vector<int> ring_;
};

}  // namespace plat::sdl
