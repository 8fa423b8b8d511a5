// Section values of a cross-section outline given as polygon rings with rounded corners:
// area, centroid, second moments, plastic moduli by the equal-area axes.
#pragma once

#include <vector>

struct Outline_Vertex {
  double y, z;      // mm; y to the right, z downward
  double r;         // corner radius (0: sharp); root fillets and toe roundings alike
};

// One closed ring of the outline, in either orientation; a hole removes material.
struct Outline_Ring {
  std::vector<Outline_Vertex> Vertices;
  bool Hole;
};

struct Polygon_Values {
  double A;                 // mm²
  double y_s, z_s;          // centroid from the left and the top edge (mm)
  double I_y, I_z, I_yz;    // about the centroid (mm⁴), y right, z down
  double W_pl_y, W_pl_z;    // about the equal-area axes parallel to y and z (mm³)
  double y_min, y_max, z_min, z_max;
  std::vector<double> Y, Z;  // the polygonised outline points, for extreme-fibre distances
};

// Replaces every rounded corner by a tangent arc and evaluates
// the rings. Arcs are polygonised finely enough that the error stays below 1e-5 relative.
Polygon_Values Calc_Outline_Values(const std::vector<Outline_Ring>& rings);
