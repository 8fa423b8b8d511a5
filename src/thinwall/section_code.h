// Section code: which cross-section a member-section proof or the section-model builder means.
// One record for the section selection, the proofs and the builder (the builder reads only the
// profile number and the shape code).
#pragma once

// Filled by Get_Section_Code_At of the section selection.
struct Section_Code_Record {
  int Kind;              // leading int: -1 preset by the section stress proof, 2 once coded
  int Grade_Id;          // low 16 bits: grade number; bit 15 a user grade
  int Profile_Number;    // > 0: rolled profile found by name in the profile table
  int Shape_Code;        // <0 values given, 0 rolled profile, 1..14 shapes, 11 flat, 12 round, 99 imported
  int Interaction_Kind;  // 1..5: formula of Calc_Section_Utilisation; 0 none
  int Reserved_6;        // -1 preset
  int Reserved_7;
  int Reserved_8;        // 4 preset
};
