// Joints of the kinds that no position of the typed-connection program describes, made for the
// bench at the library's joint level: the library's default end-plate joint (HE 280 A beam and
// column) turned into each kind, loaded at the right beam, computed by the proof driver.
#pragma once

#include <string>

#include "joint/joint_record.h"

struct Bench_Joint_Kind {
    const char* name;
    void (*make)(Joint_Record* joint);
};

extern const Bench_Joint_Kind Bench_Joint_Kinds[];
extern const int Bench_Joint_Kind_Count;

// The joint of kind k (an index into Bench_Joint_Kinds) with n combinations; false for a kind
// out of range.
bool Make_Bench_Joint(int k, int n, Joint_Record* joint);
// Releases what a benched joint owns: its results, load cases and print control.
void Free_Bench_Joint(Joint_Record* joint);

// What keeps the joint's last computation from being complete: a failed step, or a combination
// without its utilisation; empty when it is complete.
std::string Joint_Incompleteness(const Joint_Record& joint);
