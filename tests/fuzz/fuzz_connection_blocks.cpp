// The bolted-connection and weld-connection blocks read strictly: a block read as good holds only
// finite numbers, codes within their values and no negative size, strength, E or beta_w (its bolt, plates,
// their materials and weld included, and after the conversions of older blocks), a refused block
// names its line and field and leaves the record it was read into as it was. The first byte
// chooses the block (even: bolted, odd: welded).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fastener/bolt_conn.h"
#include "fastener/bolt_tables.h"
#include "base/readers.h"
#include "fastener/weld_conn.h"
#include "fuzz_material_sound.h"
#include "fuzz_support.h"

namespace {

// What the writer makes of a record: the record's fields as the block holds them.
template <typename Write>
std::string Block_Of(Write write)
{
    char* bytes = nullptr;
    size_t size = 0;
    FILE* file = open_memstream(&bytes, &size);
    FUZZ_ASSERT(file != nullptr);
    write(file);
    std::fclose(file);
    std::string block(bytes, size);
    std::free(bytes);
    return block;
}

bool Finite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool Plate_Read_Sound(const Plate_Record& p) { return Sizes({p.T, p.B, p.L}) && Material_Read_Sound(p.Material); }

bool Bolt_Read_Sound(const Bolt_Record& b)
{
    return b.Kind >= BOLT_KIND_BOLT && b.Kind <= BOLT_KIND_PIN && b.Size_Index >= 0 && b.Size_Index < BOLT_SIZE_COUNT &&
           b.Class_Index >= 0 && b.Class_Index < BOLT_CLASS_COUNT && b.Hole_Type >= 0 && b.Hole_Type <= 5 &&
           b.Material_Index >= 0 && b.Material_Index <= 2 && b.Washers >= 0 && b.Washers <= 2 &&
           Sizes({b.T_K_S, b.T_M_S, b.Countersunk_Head_D, b.Hole_D, b.Pin_D, b.F_B_Resin, b.F_yb, b.F_ub, b.Elongation, b.D,
                  b.Delta_D, b.A, b.A_s, b.S, b.E, b.T_P, b.D_P, b.T_K, b.T_M, b.Hole_Extra}) &&
           std::isfinite(b.Given_Preload) && Material_Read_Sound(b.Material);
}

bool Weld_Read_Sound(const Weld_Record& w)
{
    return Sizes({w.A, w.Hole_D, w.Hole_L, w.L_w, w.Penetration}) && w.Angle >= 0.0 && w.Angle <= 180.0;
}

// A refusal says where and what: "Zeile 7: Schweißverbindung: Normalkraft N = \"1e\" ist keine
// Zahl", never only the line and the word ("Zeile 7: \"1e\" ist keine Zahl") nor nothing.
bool Refusal_Names_Its_Field()
{
    const std::string error = Get_Read_Error();
    const size_t colon = error.find(": ");
    if (error.rfind("Zeile ", 0) != 0 || colon == std::string::npos) return false;
    const std::string what = error.substr(colon + 2);
    return what[0] != '"' && what.rfind("Zahl fehlt", 0) != 0;
}

void Check_Bolt_Connection(FILE* file)
{
    // A record that holds something else than the initial values: a failed read must keep it.
    static Bolt_Conn_Record rec;
    Init_Bolt_Conn(&rec);
    rec.Shear_Cat = BC_CAT_C;
    rec.Shear_Planes = 2;
    rec.E1_1 = 12.5;
    const std::string before = Block_Of([](FILE* f) { Write_Bolt_Conn(f, &rec); });
    Clear_Read_Error();
    if (Read_Bolt_Conn(file, &rec, 0) != 0) {
        FUZZ_ASSERT(Refusal_Names_Its_Field());
        FUZZ_ASSERT(Block_Of([](FILE* f) { Write_Bolt_Conn(f, &rec); }) == before);
        return;
    }
    const Bolt_Conn_Record& r = rec;
    FUZZ_ASSERT(r.Shear_Cat >= BC_CAT_NONE && r.Shear_Cat <= BC_CAT_C);
    FUZZ_ASSERT(r.Tension_Cat == BC_CAT_NONE || r.Tension_Cat == BC_CAT_D || r.Tension_Cat == BC_CAT_E);
    FUZZ_ASSERT(r.Shear_Planes == 1 || r.Shear_Planes == 2);
    FUZZ_ASSERT(r.Slip_Class >= 0 && r.Slip_Class < SLIP_CLASS_COUNT);
    FUZZ_ASSERT(r.Eye_Option >= 0 && r.Eye_Option <= 2);
    FUZZ_ASSERT(r.Bolts_Per_Row >= 0);
    FUZZ_ASSERT(Finite({r.F_v_Ed, r.F_v_Ed_ser, r.Sum_F_v_Ed, r.F_t_Ed, r.F_t_Ed_ser, r.V_eff_Ed, r.N_Ed}));
    FUZZ_ASSERT(Sizes({r.E1_1, r.E1_2, r.E2, r.P1, r.P2, r.A_Net, r.A_nt, r.A_nv, r.A_Net_L, r.Eye_Clearance, r.L_j,
                       r.T_Packing}));
    FUZZ_ASSERT(Bolt_Read_Sound(r.Bolt) && Plate_Read_Sound(r.Plate_1) && Plate_Read_Sound(r.Plate_2));
    FUZZ_ASSERT(r.Gamma_M == nullptr);
}

void Check_Weld_Connection(FILE* file)
{
    static Weld_Conn_Record rec;
    Init_Weld_Conn(&rec);
    rec.Side = 2;
    rec.Load_Kind = 1;
    rec.F_w_Ed = 4.5;
    const std::string before = Block_Of([](FILE* f) { Write_Weld_Conn(f, &rec); });
    Clear_Read_Error();
    if (Read_Weld_Conn(file, &rec) != 0) {
        FUZZ_ASSERT(Refusal_Names_Its_Field());
        FUZZ_ASSERT(Block_Of([](FILE* f) { Write_Weld_Conn(f, &rec); }) == before);
        return;
    }
    const Weld_Conn_Record& r = rec;
    FUZZ_ASSERT(r.Weld.Type >= WELD_FILLET && r.Weld.Type <= WELD_PLUG);
    FUZZ_ASSERT(r.Side >= 0 && r.Side <= 2);
    FUZZ_ASSERT(r.Load_Kind >= 0 && r.Load_Kind <= 2);
    FUZZ_ASSERT(r.Packing == 0 || r.Packing == 1);
    FUZZ_ASSERT(Finite({r.N, r.M_Par, r.M_Perp, r.V_Par, r.V_Perp, r.F_Sigma_Perp, r.F_Tau_Perp, r.F_Tau_Par,
                        r.Sigma_Perp, r.Tau_Perp, r.Tau_Par, r.F_w_Ed, r.Sigma_w_Ed, r.Weld.L_w}));
    FUZZ_ASSERT(Weld_Read_Sound(r.Weld) && Plate_Read_Sound(r.Plate_1) && Plate_Read_Sound(r.Plate_2) &&
                Sizes({r.T_Packing}));
}

void (*const Readers[])(FILE*) = {Check_Bolt_Connection, Check_Weld_Connection};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return Fuzz_Read_Selected(Readers, data, size);
}
