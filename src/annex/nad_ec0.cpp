// EN 1990 block of a national-annex set: built-in load and combination
// factors, the "#EC0" section body (data versions up to 5), compare and copy.
#include "annex/nad_ec0.h"
#include <cstddef>
#include <cstring>
#include "annex/nad_io.h"
#include "annex/nad_set.h"

namespace {

// Defaults are held as constant tables, and the writer and the reader share one fixed sequence of
// numbers without labels, so a change to one needs the same change in the other. The sequence is
// building factors, version number, bridge tables, track factors and last the fourth building
// column. The version number decides which of the later parts are expected. Init clears the whole
// record first, and the helpers rely on that for the cells they leave alone.
const double BLDG_PERSISTENT[NAD_EC0_BLDG_ACTIONS][2] = {
    {1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}};

// The columns are psi0, psi1, psi2 and psi2E, and the rows follow NAD_EC0_BLDG_PSI_NAMES. Row 8,
// wind, thus has 0.6, 0.2, 0 and 0. The table is copied as one block, so its shape must match the
// record's field.
const double BLDG_PSI[NAD_EC0_BLDG_PSI_ROWS][4] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5}};

const double BRIDGE_PERSISTENT[NAD_EC0_BRIDGE_ACTIONS][2] = {
    {1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0},  {1.35, 0}, {1.5, 0}, {1.5, 0},
    {1.45, 0},   {1.2, 0},   {1.5, 0},   {1.5, 0},   {1.5, 0},  {0, 0},    {0, 0}};

const double ROAD_PSI[NAD_EC0_ROAD_ROWS][3] = {
    {0.75, 0.75, 0}, {0.4, 0.4, 0}, {0.4, 0.4, 0}, {0, 0.75, 0}, {0, 0, 0},
    {0, 0.4, 0},     {0, 0, 0},     {0, 0, 0},     {0.6, 0.2, 0}, {0.8, 0, 0},
    {1.0, 0, 0},     {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0}};

const double FOOT_PSI[NAD_EC0_FOOT_ROWS][3] = {
    {0.4, 0.4, 0}, {0, 0, 0}, {0, 0, 0}, {0.3, 0.2, 0}, {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0}};

// A negative psi1 stands for the track factor a (-0.1 and -0.2 as stored).
const double RAIL_PSI[NAD_EC0_RAIL_ROWS][3] = {
    {0.8, -0.1, 0}, {0.8, -0.1, 0}, {0, 1.0, 0},   {1.0, 0, 0},   {1.0, 1.0, 0},  {1.0, 0.8, 0},
    {0.8, 0.5, 0},  {1.0, 1.0, 0},  {0.8, -0.2, 0}, {0.8, 0.5, 0}, {0.8, 0.8, 0},  {0.8, 0.8, 0},
    {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0}, {0.8, 0.8, 0},  {0.8, 0.7, 0},
    {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0}, {0.8, 0.7, 0},  {0.8, 0.6, 0},
    {0.8, 0.5, 0},  {0.8, 0.5, 0},  {0.75, 0.5, 0}, {1.0, 0, 0},   {0.6, 0.6, 0.5}, {0.8, 0, 0},
    {1.0, 0, 1.0}};

// Situation 0 comes from the table and the others are computed. The record must be zeroed
// beforehand, because actions 5 and 6 are set only in their own situation: in situation 3 both
// stay 0.
void Init_Bldg_Gamma(NAD_EC0_Record* b)
{
    for (int a = 0; a < NAD_EC0_BLDG_ACTIONS; a++) {
        b->bldg_gamma[0][a][0] = BLDG_PERSISTENT[a][0];
        b->bldg_gamma[0][a][1] = BLDG_PERSISTENT[a][1];
    }
    // accidental, seismic, serviceability: 1.0 on every common action,
    // the inferior value only on permanent actions and prestress
    for (int s = 1; s < NAD_EC0_SITUATIONS; s++)
        for (int a = 0; a < 5; a++) {
            b->bldg_gamma[s][a][0] = 1.0;
            b->bldg_gamma[s][a][1] = (a == 0 || a == 4) ? 1.0 : 0.0;
        }
    b->bldg_gamma[1][5][0] = b->bldg_gamma[1][5][1] = 1.0;  // accidental action
    b->bldg_gamma[2][6][0] = b->bldg_gamma[2][6][1] = 1.0;  // earthquake
}

// Actions 13 and 14 are skipped in situations 1 to 3 and keep the zeros of the cleared record.
void Init_Bridge_Gamma(NAD_EC0_Record* b)
{
    for (int a = 0; a < NAD_EC0_BRIDGE_ACTIONS; a++) {
        b->bridge_gamma[0][a][0] = BRIDGE_PERSISTENT[a][0];
        b->bridge_gamma[0][a][1] = BRIDGE_PERSISTENT[a][1];
    }
    for (int s = 1; s < NAD_EC0_SITUATIONS; s++)
        for (int a = 0; a < 13; a++) {
            b->bridge_gamma[s][a][0] = 1.0;
            // Actions 0 to 3 are the permanent loads and the three kinds of prestress; from
            // settlement on the inferior value is 0.
            b->bridge_gamma[s][a][1] = a < 4 ? 1.0 : 0.0;
        }
}

// Before data version 4 each situation lacked the footbridge pair, which
// then equals the road-traffic pair.
int Read_Bridge_Gamma(FILE* file, NAD_EC0_Record* b)
{
    for (int s = 0; s < NAD_EC0_SITUATIONS; s++) {
        double (*pairs)[2] = b->bridge_gamma[s];
        // The caller must have stored the version in the record before this test.
        if (b->version > 3) {
            if (!Read_NAD_Rows(file, pairs, NAD_EC0_BRIDGE_ACTIONS)) return 0;
            continue;
        }
        // An older situation holds 14 pairs: seven go to actions 0 to 6, action 7 is copied from
        // 6, and the remaining 15 - 8 = 7 go to actions 8 to 14.
        if (!Read_NAD_Rows(file, pairs, 7)) return 0;
        pairs[7][0] = pairs[6][0];
        pairs[7][1] = pairs[6][1];
        if (!Read_NAD_Rows(file, pairs + 8, NAD_EC0_BRIDGE_ACTIONS - 8)) return 0;
    }
    return 1;
}

// Returns 1 for success and 0 for failure, the reverse of Read_NAD_EC0, which converts the result.
int Read_EC0_Versioned(FILE* file, NAD_EC0_Record* b)
{
    // If no version number follows, the data ends after the building factors. This counts as read,
    // with version 2, and the bridge tables keep what the record held before.
    b->version = 2;
    int version = 0;
    if (!Read_NAD_Int(file, &version)) return 1;
    b->version = version;
    if (!Read_Bridge_Gamma(file, b)) return 0;
    if (!Read_NAD_Rows(file, b->road_psi, NAD_EC0_ROAD_ROWS) ||
        !Read_NAD_Rows(file, b->foot_psi, NAD_EC0_FOOT_ROWS) ||
        !Read_NAD_Rows(file, b->rail_psi, NAD_EC0_RAIL_ROWS) || !Read_NAD_Doubles(file, b->rail_a, 3))
        return 0;
    // The psi2E column was appended behind all other data, so that the earlier parts keep their
    // places. For versions below 5 the record's previous values stay, for instance the defaults if
    // it was initialised first.
    if (b->version >= 5)
        for (int r = 0; r < NAD_EC0_BLDG_PSI_ROWS; r++)
            if (!Read_NAD_Double(file, &b->bldg_psi[r][3])) return 0;
    return 1;
}

}  // namespace

int Init_NAD_EC0(NAD_EC0_Record* b)
{
    if (!b) return 0;
    // Clearing comes first because the two gamma helpers do not write all cells. The version is
    // left at 0.
    memset(b, 0, sizeof *b);
    Init_Bldg_Gamma(b);
    memcpy(b->bldg_psi, BLDG_PSI, sizeof BLDG_PSI);
    Init_Bridge_Gamma(b);
    memcpy(b->road_psi, ROAD_PSI, sizeof ROAD_PSI);
    memcpy(b->foot_psi, FOOT_PSI, sizeof FOOT_PSI);
    memcpy(b->rail_psi, RAIL_PSI, sizeof RAIL_PSI);
    b->rail_a[0] = 0.8;
    b->rail_a[1] = 0.7;
    b->rail_a[2] = 0.6;
    return 0;
}

// Values are stored with two decimals, so a factor of 1.354 comes back as 1.35.
int Write_NAD_EC0(FILE* file, const NAD_EC0_Record* b)
{
    if (!file || !b) return 0;
    for (int s = 0; s < NAD_EC0_SITUATIONS; s++)
        for (int a = 0; a < NAD_EC0_BLDG_ACTIONS; a++)
            NAD_Fprintf(file, " %.2f %.2f\n", b->bldg_gamma[s][a][0], b->bldg_gamma[s][a][1]);
    // Only three of the four columns go here, since the reader takes three per row at this place.
    // The fourth follows at the very end.
    for (int r = 0; r < NAD_EC0_BLDG_PSI_ROWS; r++)
        NAD_Fprintf(file, " %.2f %.2f %.2f\n", b->bldg_psi[r][0], b->bldg_psi[r][1], b->bldg_psi[r][2]);
    // The number written is fixed and not taken from the record, because the layout below is the
    // one of version 5 whatever version was read.
    NAD_Fprintf(file, " %d\n", 5);
    for (int s = 0; s < NAD_EC0_SITUATIONS; s++)
        for (int a = 0; a < NAD_EC0_BRIDGE_ACTIONS; a++)
            NAD_Fprintf(file, " %.2f %.2f\n", b->bridge_gamma[s][a][0], b->bridge_gamma[s][a][1]);
    for (int r = 0; r < NAD_EC0_ROAD_ROWS; r++)
        NAD_Fprintf(file, " %.2f %.2f %.2f\n", b->road_psi[r][0], b->road_psi[r][1], b->road_psi[r][2]);
    for (int r = 0; r < NAD_EC0_FOOT_ROWS; r++)
        NAD_Fprintf(file, " %.2f %.2f %.2f\n", b->foot_psi[r][0], b->foot_psi[r][1], b->foot_psi[r][2]);
    for (int r = 0; r < NAD_EC0_RAIL_ROWS; r++)
        NAD_Fprintf(file, " %.2f %.2f %.2f\n", b->rail_psi[r][0], b->rail_psi[r][1], b->rail_psi[r][2]);
    NAD_Fprintf(file, " %.2f %.2f %.2f\n", b->rail_a[0], b->rail_a[1], b->rail_a[2]);
    int result = 0;
    for (int r = 0; r < NAD_EC0_BLDG_PSI_ROWS; r++) result = NAD_Fprintf(file, " %.2f", b->bldg_psi[r][3]);
    return result;
}

// The numbers go straight into the record, so after a failure it may hold a mixture of new and
// previous values.
int Read_NAD_EC0(FILE* file, NAD_EC0_Record* b, int in_section)
{
    if (!file || !b) return 1;
    // In a section the value stays 1, so all four building situations are read. In an old block
    // the search may replace it; with 0 only the first situation is present in the file and the
    // other three keep their contents.
    int outer = 1;
    if (!in_section && Find_NAD_Section_Line(file, " Lastfaktoren", "#NAD", &outer) != 1) {
        NAD_Trace_Printf(" EC0:            (failed)");
        return 1;
    }
    NAD_Trace_Printf(" EC0: version=%2d  (ok)\n", outer);
    if (!Read_NAD_Rows(file, b->bldg_gamma[0], NAD_EC0_BLDG_ACTIONS)) return 1;
    if (outer > 0)
        for (int s = 1; s < NAD_EC0_SITUATIONS; s++)
            if (!Read_NAD_Rows(file, b->bldg_gamma[s], NAD_EC0_BLDG_ACTIONS)) return 1;
    for (int r = 0; r < NAD_EC0_BLDG_PSI_ROWS; r++)
        if (!Read_NAD_Doubles(file, b->bldg_psi[r], 3)) return 1;
    return Read_EC0_Versioned(file, b) ? 0 : 1;
}

// A null record on either side counts as different. The version is left out, so the same factors
// read from files of different versions compare equal.
int Equal_NAD_EC0(const NAD_EC0_Record* a, const NAD_EC0_Record* b)
{
    if (!a || !b) return 1;
    // Every factor of the record follows the version field without gaps.
    const double* x = &a->bldg_gamma[0][0][0];
    const double* y = &b->bldg_gamma[0][0][0];
    // Starting at the first factor skips the version and any padding behind it. The count is 56 +
    // 48 + 120 + 42 + 21 + 93 + 3 = 383 doubles; a new field of another type would break this view
    // of the record as one array.
    const size_t n = (sizeof(NAD_EC0_Record) - offsetof(NAD_EC0_Record, bldg_gamma)) / sizeof(double);
    return NAD_Values_Differ(x, y, n);
}

void Copy_NAD_EC0(NAD_EC0_Record* dest, const NAD_EC0_Record* src)
{
    if (!dest || !src) return;
    // The version belongs to the target's own data and is put back after the assignment, which
    // overwrites the whole record.
    int version = dest->version;
    *dest = *src;
    dest->version = version;
}
