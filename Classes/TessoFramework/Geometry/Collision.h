// Overlap tests of the geometry kit, offered to screens. Polygon pairs and
// polygon/circle use separating axes (exact for convex polygons); circles and
// rectangles use distances. Touching shapes count as overlapping, except that
// a circle must reach strictly past a rectangle's side (a corner reached
// exactly does count). A polygon without points overlaps nothing and contains
// no point; polygons of one or two points are tested on the axes they give.
#pragma once

#include "TessoFramework/Geometry/Polygon.h"
#include "TessoFramework/Geometry/Shapes.h"

bool polygonCollision(tessoFramework::Polygon a, tessoFramework::Polygon b);
bool polygonCircleCollision(tessoFramework::Polygon polygon, Circle circle);
bool circleCollision(Circle a, Circle b);
bool rectangleCircleCollision(Rectangl rect, Circle circle);
// Even-odd crossing test; each edge covers its lower end and not its upper
// one, so of a square's edges the bottom and left count as inside.
bool ptInPolygon(engine::Vec2 point, tessoFramework::Polygon polygon);
