/*
 * Computes the four second-order values from raw scores alone, so it does not depend on the sten
 * conversion. Factor B enters none of the sums.
 */
#include "SecondOrder.h"

namespace questionnaire_b {

void computeSecondOrder(FactorTable &table)
{
    const auto raw = [&table](PrimaryFactor factor) { return table[factor].raw; };
    using F = PrimaryFactor;
    // Fx is the raw score of factor F; the plain name is already taken by the alias above.
    const int A = raw(F::A), C = raw(F::C), E = raw(F::E), Fx = raw(F::F), G = raw(F::G),
              H = raw(F::H), I = raw(F::I), L = raw(F::L), M = raw(F::M), N = raw(F::N),
              O = raw(F::O), Q1 = raw(F::Q1), Q2 = raw(F::Q2), Q3 = raw(F::Q3), Q4 = raw(F::Q4);

    // The constants are in tenths, like the weights. With all raw scores at 0 the numerators are
    // 38, -11, 77 and 0, giving 3, -1, 7 and 0.
    const int numerators[SecondOrderCount] = {
        38 + 2 * L + 3 * O + 4 * Q4 - 2 * C - 2 * H - 2 * Q3,
        2 * A + 3 * E + 4 * Fx + 5 * H - 2 * Q2 - 11,
        77 + 2 * C + 2 * E + 2 * Fx + 2 * N - 4 * A - 6 * I - 2 * M,
        4 * E + 3 * M + 4 * Q1 + 4 * Q2 - 3 * A - 2 * G,
    };
    // C++ integer division truncates toward zero: -51 / 10 is -5, as the results need.
    for (int k = 0; k < SecondOrderCount; ++k)
        table.secondOrder[k] = numerators[k] / 10;
}

} // namespace questionnaire_b
