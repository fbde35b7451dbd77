// The mistakes a practice problem's marking recognises: for each kind a small
// table of the slips students make, each computed from the problem's own
// values (not guessed from the answer), with the words that name it.
//
// An answer shows a mistake when it lies within 1 % of the mistake's value
// (marking.h); a mistake whose value lies within 2 % of the right answer is
// left out, as no answer could tell the two apart. The tables, by kind (k a
// resistor's or line's number, j another's):
// - every kind: the right value off by 10^3 or 10^6 ("check the prefix: this
//   is mA, not A");
// - series: Rt or V or Pt with one term left out of its sum; I from one
//   resistor alone (V ÷ Rk) or as V ∙ Rt; V as I ÷ Rt or one drop; Rx as the
//   whole V ÷ I or with the others added; VRk as the whole supply voltage or
//   the others' drops; PRk as the total power or V² ÷ Rk;
// - parallel: Rt as the series total R1 + R2 ... or the conductance
//   1/R1 + 1/R2 ... or one resistor left out; It and Pt from the series total
//   or with one branch left out; IRk and PRk as the totals, IRk as Rk ÷ Vs;
// - series-parallel: Rt as R1 + R2 + R3, R2 ∥ R3 alone or all three in
//   parallel; It from those; VR1 as Vs or VR2, VR2 and VR3 as Vs or VR1; IR2
//   and IR3 as It or Vs ÷ Rk; PRk as Vs² ÷ Rk; Pt with one power left out;
// - RC: τ as R ÷ C or C ÷ R; tk as τ; Vck as Vs ∙ e^(−k) (what is still to
//   charge), the first line's value or Vs;
// - L/R: τ as R ÷ L or L ∙ R; Imax as R ÷ Vs or Vs ∙ R; tk as τ; ILk as
//   Imax ∙ e^(−k), the first line's value or Imax.
// Pure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "solution/solved_problem.h"

namespace voltrix {

struct Mistake {
  double value = 0;       // in base units
  std::string diagnosis;  // UTF-8: "that is R1 + R2: in parallel the reciprocals add"
};

// The mistakes of `solved`'s kind for the quantity `name` (the table's name,
// as solved_quantity finds it), the table's own first and those of the prefix
// last; none for a name the solution has not.
std::vector<Mistake> mistakes_for(const SolvedProblem& solved, std::string_view name);

}  // namespace voltrix
