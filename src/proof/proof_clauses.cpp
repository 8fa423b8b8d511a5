// The clauses of the codes a proof follows, printed beside its check when the print control asks
// for the code references: the engineer can look each check up where the "Vorschriften" list
// names its code.
#include "proof/proof_clauses.h"

#include <cstdarg>
#include <string>

#include "base/oli.h"
#include "base/oli_fit.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"

const char* Get_Proof_Clause(const Joint_Record* joint, const char* clause)
{
    static std::string text;
    // After the verdict's emphasis: set plain.
    text = joint && joint->print_control.rules && clause ? std::string(OLI_RST "  (") + clause + ")" : std::string();
    return text.c_str();
}

void Print_Proof_Clause_Line(const Joint_Record* joint, FILE* list, const char* clause)
{
    if (list && joint && joint->print_control.rules && clause) Printf_OLI(list, "%s(%s)\n", OLI_Line_Prefix, clause);
}

void Print_Proof_Line(const Joint_Record* joint, FILE* list, const char* clause, const char* format, ...)
{
    if (!list) return;
    va_list args;
    va_start(args, format);
    const std::string text = Format_OLI_Part_Args(format, args);
    va_end(args);
    const std::string line = std::string(OLI_Line_Prefix) + text;
    const std::string beside = line + Get_Proof_Clause(joint, clause);
    if (Fits_OLI_Para_Line(beside)) {
        Printf_OLI(list, "%s\n", beside.c_str());
        return;
    }
    Printf_OLI(list, "%s\n", line.c_str());
    Print_Proof_Clause_Line(joint, list, clause);
}
