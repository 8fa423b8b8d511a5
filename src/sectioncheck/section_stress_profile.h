// A profile in the section model (owned by the profile code): the section-selection record of
// a profile built in the section engine, and the steel-grade id of a material. Declared here
// until the profile code publishes them; defined by section_stress_stopgap_profile.cpp.
#pragma once

struct Profile_Record;
struct Material_Record;
struct Section_Sel_Record;

const Section_Sel_Record* Build_Profile_DWQB_Section(const Profile_Record* profile, int variant);
int Get_Material_Steel_Grade_Id(const Material_Record* material);
