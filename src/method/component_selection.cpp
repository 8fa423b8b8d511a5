// Basic components of a joint side: the standard list of the side's joint type or the engineer's
// mask selection, printed before the components are computed; a mask without any component that
// the joint type can use is refused.
#include <string>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "method/joint_resistance.h"

namespace {

struct Selection_Context {
    int type;
    bool splice;
    bool H;        // haunch at the side
    bool W19;      // the weld component belongs to the side
    bool column_stiffened;
};

Selection_Context Get_Selection_Context(const Joint_Record* joint, int side)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    Selection_Context c;
    c.type = s->joint_type;
    c.splice = g->config == JOINT_BEAM_SPLICE;
    c.H = s->haunch_present != 0;
    c.W19 = (s->haunch_present || s->beam_inclined) && joint->simplified_weld_method == 1 &&
            joint->weld_component_off == 0;
    c.column_stiffened = g->column.stiffeners != 0;
    return c;
}

// Whether the side's joint type uses component n (the mask list of the selection).
bool Is_GK_Of_Type(const Selection_Context& c, int n)
{
    const bool flange_comp = (n == 7 && !c.H) || (n == 20 && c.H) || (n == 19 && c.W19);
    switch (c.type) {
    case JOINT_WELDED:
        if (!c.splice && (n == 1 || n == 2 || n == 3 || (n == 4 && !c.column_stiffened))) return true;
        return n == 9 || flange_comp;
    case JOINT_END_PLATE:
        if (!c.splice && n >= 1 && n <= 4) return true;
        return n == 5 || n == 8 || n == 10 || n == 11 || n == 12 || n == 15 || flange_comp;
    case JOINT_FLANGE_CLEATS:
        return (n >= 1 && n <= 4) || n == 6 || n == 10 || n == 11 || n == 12;
    default:
        return false;
    }
}

// A mask is usable when it holds a component of the joint type (table of the check; the mask
// list above adds Gk 15 to the end plate of a beam-to-column joint, which the check does not count).
bool Is_Mask_Usable(const Selection_Context& c, int mask)
{
    if (c.type < JOINT_WELDED || c.type > JOINT_FLANGE_CLEATS) return true;
    for (int n = 1; n <= 20; ++n) {
        if (!(mask & GK_Bit(n))) continue;
        if (c.type == JOINT_END_PLATE && !c.splice && n == 15) continue;
        if (Is_GK_Of_Type(c, n)) return true;
    }
    return false;
}

std::string Get_Standard_List(const Joint_Record* joint, const Joint_Side_Record* s, const Selection_Context& c)
{
    std::string t;
    const bool web_panel = joint->column_web_panel != 0;
    const bool shear = joint->shear_bolts != 0;
    const bool w19 = joint->simplified_weld_method == 1 && joint->weld_component_off == 0;
    if (c.type == JOINT_WELDED) {
        if (c.splice) return c.W19 ? ", 19" : "";
        if (web_panel) t += " 1,";
        t += " 2, 3,";
        if (!c.column_stiffened) t += " 4,";
        t += c.H ? " 20" : " 7";
        if (c.W19) t += ", 19";
        return t;
    }
    if (c.type == JOINT_END_PLATE) {
        if (!c.splice) {
            if (web_panel) t += " 1,";
            t += " 2, 3, 4,";
        }
        t += " 5";
        if (!c.H) t += ", 7";
        t += ", 8, 10";
        if (shear) t += ", 11, 12";
        if (s->thermal_layer) t += ", 15";
        if (c.H) {
            if (c.W19) t += ", 19";
            t += ", 20";
        } else if (s->beam_inclined && w19) {
            t += ", 19";
        }
        return t;
    }
    if (web_panel) t += " 1,";
    t += " 2, 3, 4, 6, 10";
    if (shear) t += ", 11, 12";
    return t;
}

const char* Get_Selection_Header(const Selection_Context& c)
{
    switch (c.type) {
    case JOINT_WELDED:
        return c.splice ? "%s%sGeschweißter Trägerstoß:╬r  " : "%s%sGeschweißter Trägeranschluss:╬r  ";
    case JOINT_END_PLATE:
        return c.splice ? "%s%sTrägerstoß mit Stirnblech:╬r  " : "%s%sStirnblechanschluss:╬r  ";
    case JOINT_FLANGE_CLEATS:
        return "%s%sAnschluss mit Flanschwinkeln:╬r  ";
    default:
        return nullptr;
    }
}

}  // namespace

int Print_Joint_GK_Selection(const Joint_Record* joint, int side, FILE* list, int level)
{
    const Selection_Context c = Get_Selection_Context(joint, side);
    const bool mask_mode = joint->component_selection == 1;
    if (mask_mode && !Is_Mask_Usable(c, joint->component_mask)) {
        if (list) {
            Printf_OLI(list, "%s╬HZur gewählten Verbindung ist keine Grundkomponente ausgewählt.\n", OLI_Line_Prefix);
            Printf_OLI(list, "%s╬HDie Berechnung kann nicht durchgeführt werden %s\n", OLI_Line_Prefix,
                       Get_OLI_Mark_Blue_Alert());
            Add_OLI_Para_Space(0.3);
        }
        return 1;
    }
    if (!list || level < 2) return 0;
    const char* header = Get_Selection_Header(c);
    if (header) Printf_OLI(list, header, OLI_Line_Prefix, "");
    if (joint->component_selection == 0) {
        if (!header) {
            Add_OLI_Para_Space(0.3);
            return 0;
        }
        Printf_OLI(list, "╬tGrundkomponenten:%s\n", Get_Standard_List(joint, &joint->geometry.side[side], c).c_str());
    } else if (mask_mode) {
        Printf_OLI(list, "╬tgewählte Grundkomponente(n): ");
        bool first = true;
        for (int n = 1; n <= 20 && header; ++n) {
            if (!(joint->component_mask & GK_Bit(n)) || !Is_GK_Of_Type(c, n)) continue;
            Printf_OLI(list, "%s %d", first ? "" : ",", n);
            first = false;
        }
        Printf_OLI(list, "\n");
    }
    Add_OLI_Para_Space(0.3);
    return 0;
}
