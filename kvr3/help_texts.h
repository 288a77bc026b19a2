// The help texts, one per screen: lines separated by CR LF, every line
// starting with a space and at most 76 characters long, at most 19 lines.
#pragma once

namespace kvr3 {

extern const char* const main_help;
extern const char* const conv_help;
extern const char* const quad_help;
extern const char* const inter_help;
extern const char* const deriv_help;
extern const char* const points_help;
extern const char* const trig_help;
extern const char* const linear_help;
extern const char* const cramer2_help;
extern const char* const cramer3_help;
extern const char* const chain_help;
extern const char* const stat_help;
extern const char* const wordp_help;

}  // namespace kvr3
