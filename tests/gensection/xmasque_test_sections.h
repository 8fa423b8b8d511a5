// Small general sections for the tests: rectangles, an I-section of plates, a reinforced
// concrete rectangle, all with their laws.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "gensection/xmasque_solver.h"

// A closed polygon (counter-clockwise for positive area) as one area group with the law.
inline XMASQUE_Group_Record* Add_Polygon(XMASQUE_Section_Record* s, XMASQUE_Law_Record* law, int id,
                                         std::initializer_list<std::pair<double, double>> points) {
  XMASQUE_Group_Record* g = Create_XMASQUE_Edge_Group(id, law);
  Add_XMASQUE_Group(s, g);
  std::vector<XMASQUE_Node_Record*> n;
  for (auto& p : points) {
    n.push_back(Create_XMASQUE_Node(0, p.first, p.second));
    Add_XMASQUE_Node(s, n.back());
  }
  for (size_t i = 0; i < n.size(); ++i) {
    XMASQUE_Edge_Record* e = Create_XMASQUE_Edge(0, n[i], n[(i + 1) % n.size()], 0);
    Add_XMASQUE_Edge(s, e);
    Add_XMASQUE_Group_Edge(g, e);
  }
  return g;
}

inline XMASQUE_Group_Record* Add_Rectangle(XMASQUE_Section_Record* s, XMASQUE_Law_Record* law, int id, double y0,
                                           double z0, double y1, double z1) {
  return Add_Polygon(s, law, id, {{y0, z0}, {y1, z0}, {y1, z1}, {y0, z1}});
}

inline XMASQUE_Law_Record* Add_Steel_Law(XMASQUE_Section_Record* s, double f_y, double eps_u = 150) {
  XMASQUE_Law_Params p;
  Init_XMASQUE_Bilinear_Law(210000, f_y, eps_u, 0, &p);
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(1, 2, "Stahl", &p);
  Add_XMASQUE_Law(s, law);
  return law;
}

// Rectangle b × h (m) centred at the origin in steel of f_y (N/mm²).
inline XMASQUE_Section_Record* Steel_Rectangle(double b, double h, double f_y) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  Add_Rectangle(s, Add_Steel_Law(s, f_y), 1, -b / 2, -h / 2, b / 2, h / 2);
  return s;
}

// Doubly symmetric I of three plates (m), centred at the origin, z up.
inline XMASQUE_Section_Record* Steel_I(double h, double b, double t_w, double t_f, double f_y) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* law = Add_Steel_Law(s, f_y);
  double a = h / 2;
  Add_Rectangle(s, law, 1, -b / 2, a - t_f, b / 2, a);
  Add_Rectangle(s, law, 2, -t_w / 2, -a + t_f, t_w / 2, a - t_f);
  Add_Rectangle(s, law, 3, -b / 2, -a, b / 2, -a + t_f);
  return s;
}
