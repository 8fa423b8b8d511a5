// Profile input block of a view area: a profile of the profile manager (or the profile tables)
// chosen by name, or a parametrised steel profile with its dimensions, rolled radii or welds,
// and optionally the material rows, all edited in place in one Profile_Record.
#pragma once

#include "material/profile.h"
#include "widgets/view_area.h"

constexpr int PROFILE_BLOCK_INSTANCES = 10;
constexpr int PROFILE_BLOCK_MAX_TYPES = 18;
// Flags: the material rows; the bits 2 and 4 are handed on to them (beta_w, E).
constexpr int PROFILE_BLOCK_MATERIAL = 1;
// A named profile keeps the sizes its record comes with (a position's, which may not be the tables'
// record of its name) until the engineer names it: types its name into the field (the one shown as
// well), leaves another name there, or chooses one with the manager's button; then the tables'
// record of the name is taken. Without it every build takes the record of the name shown. A
// parametrised profile keeps with it the values its rows do not show (a second root radius, the
// lower neck weld of an I section shown with one flange), and a class the block does not take until
// the engineer picks one in its choice; its owner makes the lower flange follow an edit of the
// upper one.
constexpr int PROFILE_BLOCK_KEEP_SIZES = 8;

// The ranges the block's dimension fields take (the caller's records, kept as they are): lengths
// (heights, widths, leg lengths), thicknesses, root radii and weld throats, in mm. A value outside
// is refused where it is typed; a range not given takes 0 or more. section: the check of the section
// that a typed dimension makes with the others (none: each field's range alone), refused where it is
// typed as a value out of range is.
struct Value_Range;
struct Profile_Block_Ranges {
  const Value_Range *length, *thickness, *radius, *throat;
  View_Float_Check section;
};
void Set_Profile_Block_Ranges(const Profile_Block_Ranges* ranges);

// The message that the chosen profile's type is not accepted; accepted types as shape codes
// (0 accepts all). from_library 1: the profile came from the library.
void Show_Profile_Type_Message(int count, const int* types, int from_library, const char* heading);
// Whether a type message was shown since the flag was last cleared (manager button, a class
// outside the accepted types); tests clear it.
int Profile_Type_Message_Shown();
void Clear_Profile_Type_Message_Shown();

// Adds the block at *y of the view area and returns the new y (stored into *y too). types: shape
// codes ending with a negative value (0 accepts every type). editable: the value of the items'
// activity slots when the block can be edited (0: display only). instance 0 .. 9 keeps the
// block's state (library handle, manager button) between builds. unequal: separate upper and
// lower flanges; name_width 1 .. 39: the name field's width in characters; layout 1: the manager
// items beside the two kind buttons; heading: leads the type message when not empty.
int Add_Profile_Block_to_PS(Profile_Record* p, int area, int x, int* y, int row, int radio_row, int material_width,
                            int editable, const int* types, int flags, int instance, int unequal, int name_width,
                            int layout, const char* heading);

// The shape letters of the profile manager's filter for the accepted types (at most eleven).
void Build_Profile_Manager_Filter(const int* types, char* filter, int size);
