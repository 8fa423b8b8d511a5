// The record blocks of the basic components and T-stubs: every family's reader on the same bytes.
#include "component/gk10_12_bolts.h"
#include "component/gk15_thermal_layer.h"
#include "component/gk19_weld.h"
#include "component/gk1_web_panel.h"
#include "component/gk20_haunch.h"
#include "component/gk2_web_compression.h"
#include "component/gk3_web_tension.h"
#include "component/gk4_column_flange.h"
#include "component/gk5_end_plate.h"
#include "component/gk6_flange_cleat.h"
#include "component/gk7_flange_compression.h"
#include "component/gk8_beam_web_tension.h"
#include "component/gk9_plate.h"
#include "component/tstub.h"
#include "component/tstub_compr.h"
#include "fuzz_support.h"

namespace {

// One family: a fresh record (static: some are large), then its reader.
template <typename Record, int (*Init)(Record*), int (*Read)(FILE*, Record*)>
void Read_Family(FILE* file)
{
    // Each instantiation has its own record, and it outlives the call. Init therefore has to run
    // before each read, because the static itself is set up only once.
    static Record record;
    Init(&record);
    // The result is dropped because a refused block is as acceptable as one read. For these
    // families only a fault that stops the run, such as a crash, counts as a finding.
    Read(file, &record);
}

// T-stubs have their own function instead of Read_Family because their row count is checked after
// the read.
void Read_TStub_Rows(FILE* file)
{
    static TStub_Record record;
    Init_TStub(&record);
    // The row count is tested only when the reader returns 0; after a refusal nothing is asserted
    // about it. Both ends are allowed: 0 and 20 rows pass, 21 stops the run.
    if (Read_TStub(file, &record) == 0)
        FUZZ_ASSERT(record.N_B >= 0 && record.N_B <= 20);
}

using Family_Reader = void (*)(FILE*);

// The entries share the one signature of Family_Reader, so a family is added by adding a line. The
// template checks at compile time that the record, Init and Read of a line belong together.
// Reordering or inserting entries changes which reader a stored input reaches; Read_TStub_Rows is
// at index 15 of 17.
const Family_Reader Readers[] = {
    Read_Family<GK1_Web_Panel_Record, Init_GK1_Web_Panel, Read_GK1_Web_Panel>,
    Read_Family<GK2_Web_Compression_Record, Init_GK2_Web_Compression, Read_GK2_Web_Compression>,
    Read_Family<GK3_Web_Tension_Record, Init_GK3_Web_Tension, Read_GK3_Web_Tension>,
    Read_Family<GK4_Column_Flange_Record, Init_GK4_Column_Flange, Read_GK4_Column_Flange>,
    Read_Family<GK5_End_Plate_Record, Init_GK5_End_Plate, Read_GK5_End_Plate>,
    Read_Family<GK6_Flange_Cleat_Record, Init_GK6_Flange_Cleat, Read_GK6_Flange_Cleat>,
    Read_Family<GK7_Flange_Compression_Record, Init_GK7_Flange_Compression, Read_GK7_Flange_Compression>,
    Read_Family<GK8_Beam_Web_Tension_Record, Init_GK8_Beam_Web_Tension, Read_GK8_Beam_Web_Tension>,
    Read_Family<GK9_Plate_Record, Init_GK9_Plate, Read_GK9_Plate>,
    Read_Family<GK10_Bolts_Tension_Record, Init_GK10_Bolts_Tension, Read_GK10_Bolts_Tension>,
    Read_Family<GK11_Bolts_Shear_Record, Init_GK11_Bolts_Shear, Read_GK11_Bolts_Shear>,
    Read_Family<GK12_Plate_Bearing_Record, Init_GK12_Plate_Bearing, Read_GK12_Plate_Bearing>,
    Read_Family<GK15_Thermal_Layer_Record, Init_GK15_Thermal_Layer, Read_GK15_Thermal_Layer>,
    Read_Family<GK19_Weld_Record, Init_GK19_Weld, Read_GK19_Weld>,
    Read_Family<GK20_Haunch_Record, Init_GK20_Haunch, Read_GK20_Haunch>,
    Read_TStub_Rows,
    Read_Family<TStub_Compr_Record, Init_TStub_Compr, Read_TStub_Compr>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return Fuzz_Read_Selected(Readers, data, size);
}
