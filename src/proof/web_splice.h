// Web splice of a cover-plate beam splice for one beam: the beam web at the splice, the two web
// cover plates, the web bolts in shear and bearing and the shear at the centre of the bolt
// pattern. Forces in N, moments in N mm.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"
#include "joint/side_result.h"

// side 0 the left beam, 1 the right beam; sigma the beam's net-section stresses [web, top,
// bottom]. Fills the web's Splice_Part_Result; returns 1 when a computation failed. With the
// sketch switch the component sketches of the plates, the bolt shear and the bearing are drawn.
int Check_Web_Splice(const Joint_Geometry_Record* geometry, const double sigma[3], Load_Case_Result_Record* case_result,
                     double gamma_M0, double gamma_M2, double gamma_M3, int side, FILE* list, int detail,
                     int intermediate, int sketches = 0);
