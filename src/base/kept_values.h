// Values that stay the same within a computation (the section values of a profile, the section
// model of a profile) are kept and reused; switched off, every step computes them anew. Computing
// anew is the reference: the list and the plot file are the same byte for byte either way.
#pragma once

extern bool Keep_Computed_Values;
