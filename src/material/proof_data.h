// Section proof-data record: the section code and the proof data that drive one member-section
// proof, the accessors of the plastic methods' shared slot, and the proof data block and
// standard descriptor of a proof object.
#pragma once

#include "thinwall/section_code.h"

constexpr int SECTION_NAME_SIZE = 40;  // four characters of prefix ('-' turned), then the name

// Method slot: bit 24 of the method options word says that the slot holds valid data.
constexpr int PROOF_SLOT_VALID = 0x1000000;

// Which checks and which plastic method are wanted, with the data those methods need. The four
// control words are integers held as the value of a float (writers add 0.1, readers truncate);
// bits 16..31 hold the Eurocode setting, bits 0..15 the DIN 18800 setting.
struct Section_Proof_Data_Record {
  float Interaction[6];     // m-based section values of the interaction; [4] f_y in kN/m²
  float Unused_1[10];
  float Method_Word;        // 1 interaction, 2 elastic only, 3 TSV, 4 PLO, 5 extended TSV
  float Class_Word;         // cross-section class check on / off
  float Elastic_Word;       // bit 0 σ, bit 1 τ, bit 2 σ_v
  float Options_Word;       // El. 747/749/750, buckling switches, variant, fire case
  float Shape_Numbers[8];   // parametric dimensions (cm); general section: A, -, W_o, W_u (m², m³)
  float Unused_2[8];
  int Method_Options;       // options word of the plastic method that uses the slot
  float Method_Data[16];    // data block of that method
  float Unused_3[4];
  float Beta_Y, L_Y;        // buckling in plane / about y (L in m)
  float Beta_Z, L_Z;        // out of plane / about z
  float Unused_4[4];
  float K_Y_Fi;             // fire case: reduction of f_y
  float K_E_Fi;             // fire case: reduction of E
  float T_Fi;               // fire case: steel temperature (printed only)
};

// Reads a control word held in a float: truncation toward zero, then the half of the standard
// (code 1 or 2: the high half by arithmetic shift; else the low half).
int Get_Control_Word(float value, int standard_code);
// The float value that holds the integer word (word + 0.1).
float Make_Control_Word(int word);

void Set_TSV_Options(Section_Code_Record* code, Section_Proof_Data_Record* data, int word);
int Get_TSV_Options(const Section_Code_Record* code, const Section_Proof_Data_Record* data);
float* Get_TSV_Data(const Section_Code_Record* code, Section_Proof_Data_Record* data);
void Set_PLO_Options(Section_Code_Record* code, Section_Proof_Data_Record* data, int word);
int Get_PLO_Options(const Section_Code_Record* code, const Section_Proof_Data_Record* data);
float* Get_PLO_Data(const Section_Code_Record* code, Section_Proof_Data_Record* data);
void Set_TSVEX_Options(Section_Code_Record* code, Section_Proof_Data_Record* data, int word);
int Get_TSVEX_Options(const Section_Code_Record* code, const Section_Proof_Data_Record* data);
float* Get_TSVEX_Data(const Section_Code_Record* code, Section_Proof_Data_Record* data);

// Standard descriptor of a proof object.
struct Proof_Standard_Record {
  int Code;             // 211..214 EN 1993 (214 fire), 261, 262, 264 EN 1999
  int Unused;
  const double* Gamma;  // [0] γ_M of the section; [2] when positive replaces it in the fire case
  int Switch_Count;
  const int* Switches;  // up to three
  int Unused_2;
  int Value;
};

// A proof object as far as these accessors see it: its standard descriptor.
struct Proof_Object_Record {
  const Proof_Standard_Record* Standard;
};

const Proof_Standard_Record* Get_Proof_Standard(const Proof_Object_Record* object);
int Get_Proof_Standard_Code(const Proof_Object_Record* object);
int Get_Proof_Standard_Value(const Proof_Object_Record* object);

// Container of a proof's data: doubles, then ints, then 4-byte slots in one allocation.
struct Proof_Data_Block {
  int Kind_Id;
  int Double_Count;
  double* Data;
  int Int_Count;
  int* Ints;
  int* Slots;
  const int* Descriptor;  // what the lookup callback returned; [2] is its slot count
  int Reserved;
};

using Proof_Descriptor_Lookup = const int* (*)(int kind_id);

Proof_Data_Block* Create_Proof_Data_Block(int kind_id, int n_doubles, int n_ints, Proof_Descriptor_Lookup lookup);
void Free_Proof_Data_Block(Proof_Data_Block* block);
