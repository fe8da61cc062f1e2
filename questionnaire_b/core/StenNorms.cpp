/*
 * Turns a raw factor score into a sten from 1 to 10, and a sten into a level word, by looking both
 * up in constant data. The lookup structures are built and checked during compilation: an index
 * leads from band, sex and factor to a position in the norm list, and static assertions stop the
 * build if a combination has no row. At run time stenFor tests the raw score against tableBound,
 * fetches the row through StenNorms::row and scans its intervals. levelOf stands apart and takes a
 * finished sten. Nothing here changes at run time, so calls may come in any order.
 */
#include "StenNorms.h"

#include <algorithm>

namespace questionnaire_b {

namespace {

using F = PrimaryFactor;
using enum AgeBand;
using enum Sex;

// Both ends are inclusive, so r(5, 6) takes the raw scores 5 and 6. The order of the arguments is
// not checked: a reversed pair would give an empty interval, which matches no raw score.
constexpr RawInterval r(int low, int high)
{
    return {low, high};
}

// An interval of one score: r(4) is {4, 4} and contains 4 alone, unlike r(0, 4), which starts at
// zero. In the Q4 row for men of 29-70, r(0) gives sten 1 to raw score 0 only, and raw score 1
// already gets sten 2.
constexpr RawInterval r(int single)
{
    return {single, single};
}

// Fills the cell of a sten that no raw score receives. Since low is above high, contains is false
// for every integer and the scan in stenFor passes over it. The B rows for 19-28 have it at sten
// 3: raw 5 gives sten 2, raw 6 gives sten 4. The cell must not be left out, because a sten is
// known only by its position in the row, and every later sten would move down by one.
constexpr RawInterval none{0, -1};

// Columns: stens 1 to 10.
// clang-format off
constexpr StenNormRow norms[] = {
    // 16-18, men
    {Band16to18, Male,   F::A,  {r(0, 3),   r(4),      r(5, 6),   r(7),      r(8, 9),   r(10, 11), r(12),     r(13, 14), r(15, 16), r(17, 20)}},
    {Band16to18, Male,   F::B,  {r(0, 1),   r(2),      r(3),      r(4),      r(5),      r(6),      r(7),      r(8, 9),   r(10),     r(11, 20)}},
    {Band16to18, Male,   F::C,  {r(0, 7),   r(8, 9),   r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 19), r(20),     r(21, 22), r(23, 26)}},
    {Band16to18, Male,   F::E,  {r(0, 6),   r(7, 8),   r(9),      r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 19), r(20, 21), r(22, 26)}},
    {Band16to18, Male,   F::F,  {r(0, 5),   r(6, 8),   r(9, 11),  r(12, 14), r(15, 16), r(17, 18), r(19, 20), r(21, 22), r(23),     r(24, 26)}},
    {Band16to18, Male,   F::G,  {r(0, 4),   r(5, 6),   r(7, 8),   r(9, 10),  r(11, 12), r(13, 14), r(15, 16), r(17),     r(18),     r(19, 20)}},
    {Band16to18, Male,   F::H,  {r(0, 2),   r(3, 4),   r(5, 7),   r(8, 10),  r(11, 13), r(14, 16), r(17, 18), r(19, 20), r(21, 22), r(23, 26)}},
    {Band16to18, Male,   F::I,  {r(0, 2),   r(3),      r(4),      r(5, 6),   r(7, 8),   r(9),      r(10, 11), r(12, 13), r(14, 15), r(16, 20)}},
    {Band16to18, Male,   F::L,  {r(0, 3),   r(4),      r(5, 6),   r(7, 8),   r(9),      r(10, 11), r(12, 13), r(14),     r(15, 16), r(17, 20)}},
    {Band16to18, Male,   F::M,  {r(0, 4),   r(5, 6),   r(7),      r(8, 9),   r(10, 11), r(12, 13), r(14),     r(15, 16), r(17, 18), r(19, 26)}},
    {Band16to18, Male,   F::N,  {r(0, 5),   r(6, 7),   r(8),      r(9),      r(10),     r(11, 12), r(13),     r(14, 15), r(16),     r(17, 20)}},
    {Band16to18, Male,   F::O,  {r(0, 3),   r(4),      r(5, 6),   r(7, 8),   r(9, 10),  r(11),     r(12, 13), r(14, 15), r(16, 17), r(18, 26)}},
    {Band16to18, Male,   F::Q1, {r(0, 4),   r(5),      r(6),      r(7, 8),   r(9),      r(10, 11), r(12),     r(13),     r(14, 15), r(16, 20)}},
    {Band16to18, Male,   F::Q2, {r(0, 3),   r(4),      r(5, 6),   r(7, 8),   r(9),      r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 20)}},
    {Band16to18, Male,   F::Q3, {r(0, 3),   r(4, 5),   r(6),      r(7, 8),   r(9, 10),  r(11),     r(12, 13), r(14),     r(15, 16), r(17, 20)}},
    {Band16to18, Male,   F::Q4, {r(0, 2),   r(3, 4),   r(5, 6),   r(7, 9),   r(10, 12), r(13, 15), r(16, 17), r(18, 19), r(20, 21), r(22, 26)}},

    // 16-18, women
    {Band16to18, Female, F::A,  {r(0, 3),   r(4, 6),   r(7, 8),   r(9, 10),  r(11),     r(12, 13), r(14, 15), r(16),     r(17, 18), r(19, 20)}},
    {Band16to18, Female, F::B,  {r(0, 1),   r(2),      r(3),      r(4),      r(5),      r(6),      r(7),      r(8, 9),   r(10),     r(11, 20)}},
    {Band16to18, Female, F::C,  {r(0, 6),   r(7, 8),   r(9, 10),  r(11, 12), r(13, 14), r(15, 16), r(17, 18), r(19, 20), r(21),     r(22, 26)}},
    {Band16to18, Female, F::E,  {r(0, 3),   r(4),      r(5, 6),   r(7, 8),   r(9, 10),  r(11, 12), r(13, 15), r(16, 17), r(18, 19), r(20, 26)}},
    {Band16to18, Female, F::F,  {r(0, 6),   r(7, 8),   r(9, 11),  r(12, 14), r(15, 16), r(17, 18), r(19, 20), r(21, 22), r(23),     r(24, 26)}},
    {Band16to18, Female, F::G,  {r(0, 5),   r(6, 7),   r(8, 9),   r(10, 11), r(12, 13), r(14),     r(15, 16), r(17),     r(18),     r(19, 20)}},
    {Band16to18, Female, F::H,  {r(0, 2),   r(3, 4),   r(5, 7),   r(8, 9),   r(10, 12), r(13, 14), r(15, 17), r(18, 20), r(21, 22), r(23, 26)}},
    {Band16to18, Female, F::I,  {r(0, 5),   r(6, 7),   r(8),      r(9, 10),  r(11),     r(12, 13), r(14),     r(15),     r(16, 17), r(18, 20)}},
    {Band16to18, Female, F::L,  {r(0, 2),   r(3),      r(4, 5),   r(6),      r(7, 8),   r(9),      r(10, 11), r(12, 13), r(14),     r(15, 20)}},
    {Band16to18, Female, F::M,  {r(0, 6),   r(7),      r(8, 9),   r(10),     r(11, 12), r(13, 14), r(15, 16), r(17),     r(18, 19), r(20, 26)}},
    {Band16to18, Female, F::N,  {r(0, 5),   r(6),      r(7),      r(8),      r(9, 10),  r(11),     r(12, 13), r(14),     r(15),     r(16, 20)}},
    {Band16to18, Female, F::O,  {r(0, 4),   r(5),      r(6, 7),   r(8, 9),   r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 19), r(20, 26)}},
    {Band16to18, Female, F::Q1, {r(0, 3),   r(4),      r(5),      r(6),      r(7, 8),   r(9),      r(10, 11), r(12),     r(13, 14), r(15, 20)}},
    {Band16to18, Female, F::Q2, {r(0, 3),   r(4),      r(5, 6),   r(7),      r(8, 9),   r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 20)}},
    {Band16to18, Female, F::Q3, {r(0, 4),   r(5, 6),   r(7),      r(8, 9),   r(10),     r(11, 12), r(13),     r(14),     r(15, 16), r(17, 20)}},
    {Band16to18, Female, F::Q4, {r(0, 3),   r(4, 5),   r(6, 8),   r(9, 11),  r(12, 13), r(14, 16), r(17, 19), r(20, 21), r(22, 23), r(24, 26)}},

    // 19-28, men
    {Band19to28, Male,   F::A,  {r(0, 3),   r(4),      r(5, 6),   r(7),      r(8, 9),   r(10, 11), r(12, 13), r(14),     r(15, 16), r(17, 20)}},
    {Band19to28, Male,   F::B,  {r(0, 4),   r(5),      none,      r(6),      r(7),      r(8),      r(9),      r(10),     r(11),     r(12, 20)}},
    {Band19to28, Male,   F::C,  {r(0, 7),   r(8, 9),   r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 19), r(20, 21), r(22),     r(23, 26)}},
    {Band19to28, Male,   F::E,  {r(0, 6),   r(7, 8),   r(9),      r(10, 11), r(12, 13), r(14, 16), r(17, 18), r(19),     r(20, 21), r(22, 26)}},
    {Band19to28, Male,   F::F,  {r(0, 5),   r(6, 8),   r(9, 10),  r(11, 13), r(14, 15), r(16, 17), r(18, 19), r(20, 21), r(22, 23), r(24, 26)}},
    {Band19to28, Male,   F::G,  {r(0, 4),   r(5, 6),   r(7, 9),   r(10, 11), r(12),     r(13, 14), r(15, 16), r(17),     r(18, 19), r(20)}},
    {Band19to28, Male,   F::H,  {r(0, 2),   r(3, 4),   r(5, 7),   r(8, 10),  r(11, 13), r(14, 16), r(17, 18), r(19, 20), r(21, 22), r(23, 26)}},
    {Band19to28, Male,   F::I,  {r(0, 2),   r(3),      r(4, 5),   r(6),      r(7, 8),   r(9, 10),  r(11, 12), r(13, 14), r(15),     r(16, 20)}},
    {Band19to28, Male,   F::L,  {r(0, 3),   r(4),      r(5, 6),   r(7),      r(8, 9),   r(10, 11), r(12),     r(13, 14), r(15),     r(16, 20)}},
    {Band19to28, Male,   F::M,  {r(0, 5),   r(6),      r(7, 8),   r(9),      r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18),     r(19, 26)}},
    {Band19to28, Male,   F::N,  {r(0, 5),   r(6, 7),   r(8),      r(9),      r(10),     r(11, 12), r(13),     r(14, 15), r(16),     r(17, 20)}},
    {Band19to28, Male,   F::O,  {r(0, 3),   r(4),      r(5, 6),   r(7, 8),   r(9),      r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 26)}},
    {Band19to28, Male,   F::Q1, {r(0, 4),   r(5),      r(6),      r(7, 8),   r(9),      r(10),     r(11, 12), r(13),     r(14, 15), r(16, 20)}},
    {Band19to28, Male,   F::Q2, {r(0, 3),   r(4),      r(5, 6),   r(7),      r(8, 9),   r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 20)}},
    {Band19to28, Male,   F::Q3, {r(0, 3),   r(4, 5),   r(6),      r(7, 8),   r(9, 10),  r(11),     r(12, 13), r(14),     r(15, 16), r(17, 20)}},
    {Band19to28, Male,   F::Q4, {r(0, 3),   r(4),      r(5, 7),   r(8, 9),   r(10, 12), r(13, 14), r(15, 17), r(18, 19), r(20, 21), r(22, 26)}},

    // 19-28, women
    {Band19to28, Female, F::A,  {r(0, 4),   r(5, 6),   r(7),      r(8, 9),   r(10, 12), r(13),     r(14, 15), r(16),     r(17, 18), r(19, 20)}},
    {Band19to28, Female, F::B,  {r(0, 4),   r(5),      none,      r(6),      r(7),      r(8),      r(9),      r(10),     r(11),     r(12, 20)}},
    {Band19to28, Female, F::C,  {r(0, 6),   r(7, 8),   r(9, 10),  r(11, 12), r(13, 14), r(15, 16), r(17, 18), r(19, 20), r(21, 22), r(23, 26)}},
    {Band19to28, Female, F::E,  {r(0, 3),   r(4),      r(5, 6),   r(7, 8),   r(9, 10),  r(11, 12), r(13, 14), r(15, 16), r(17, 18), r(19, 26)}},
    {Band19to28, Female, F::F,  {r(0, 5),   r(6, 7),   r(8, 10),  r(11, 12), r(13, 15), r(16, 17), r(18, 19), r(20, 21), r(22),     r(23, 26)}},
    {Band19to28, Female, F::G,  {r(0, 4),   r(5, 6),   r(7, 8),   r(9, 10),  r(11, 12), r(13),     r(14, 15), r(16, 17), r(18),     r(19, 20)}},
    {Band19to28, Female, F::H,  {r(0, 2),   r(3, 4),   r(5, 7),   r(8, 9),   r(10, 12), r(13, 15), r(16, 17), r(18, 20), r(21, 22), r(23, 26)}},
    {Band19to28, Female, F::I,  {r(0, 5),   r(6),      r(7, 8),   r(9, 10),  r(11, 12), r(13),     r(14),     r(15),     r(16, 17), r(18, 20)}},
    {Band19to28, Female, F::L,  {r(0, 1),   r(2, 3),   r(4),      r(5),      r(6, 7),   r(8, 9),   r(10),     r(11, 12), r(13, 14), r(15, 20)}},
    {Band19to28, Female, F::M,  {r(0, 5),   r(6, 7),   r(8),      r(9, 10),  r(11, 12), r(13, 14), r(15, 16), r(17),     r(18, 19), r(20, 26)}},
    {Band19to28, Female, F::N,  {r(0, 5),   r(6),      r(7),      r(8),      r(9, 10),  r(11),     r(12, 13), r(14),     r(15, 16), r(17, 20)}},
    {Band19to28, Female, F::O,  {r(0, 3),   r(4),      r(5, 6),   r(7),      r(8, 9),   r(10, 12), r(13, 14), r(15, 16), r(17, 18), r(19, 26)}},
    {Band19to28, Female, F::Q1, {r(0, 3),   r(4),      r(5),      r(6, 7),   r(8),      r(9),      r(10, 11), r(12, 13), r(14),     r(15, 20)}},
    {Band19to28, Female, F::Q2, {r(0, 3),   r(4),      r(5, 6),   r(7),      r(8, 9),   r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 20)}},
    {Band19to28, Female, F::Q3, {r(0, 4),   r(5),      r(6, 7),   r(8, 9),   r(10),     r(11, 12), r(13),     r(14),     r(15, 16), r(17, 20)}},
    {Band19to28, Female, F::Q4, {r(0, 3),   r(4, 5),   r(6, 7),   r(8, 10),  r(11, 12), r(13, 15), r(16, 18), r(19, 20), r(21, 22), r(23, 26)}},

    // 29-70, men
    {Band29to70, Male,   F::A,  {r(0, 3),   r(4),      r(5, 6),   r(7),      r(8, 9),   r(10, 11), r(12, 13), r(14),     r(15, 16), r(17, 20)}},
    {Band29to70, Male,   F::B,  {r(0, 1),   r(2),      r(3),      r(4),      r(5),      r(6),      r(7),      r(8, 9),   r(10),     r(11, 20)}},
    {Band29to70, Male,   F::C,  {r(0, 7),   r(8, 10),  r(11, 12), r(13, 14), r(15, 16), r(17),     r(18, 19), r(20, 21), r(22, 23), r(24, 26)}},
    {Band29to70, Male,   F::E,  {r(0, 5),   r(6, 7),   r(8, 9),   r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 19), r(20, 21), r(22, 26)}},
    {Band29to70, Male,   F::F,  {r(0, 3),   r(4, 5),   r(6, 8),   r(9, 10),  r(11, 13), r(14, 15), r(16, 17), r(18, 19), r(20),     r(21, 26)}},
    {Band29to70, Male,   F::G,  {r(0, 4),   r(5, 7),   r(8, 10),  r(11, 12), r(13),     r(14, 15), r(16, 17), r(18),     r(19),     r(20)}},
    {Band29to70, Male,   F::H,  {r(0, 3),   r(4, 5),   r(6, 8),   r(9, 11),  r(12, 14), r(15, 16), r(17, 19), r(20, 21), r(22, 23), r(24, 26)}},
    {Band29to70, Male,   F::I,  {r(0, 2),   r(3),      r(4),      r(5, 6),   r(7, 8),   r(9, 10),  r(11, 12), r(13, 14), r(15),     r(16, 20)}},
    {Band29to70, Male,   F::L,  {r(0, 2),   r(3),      r(4, 5),   r(6, 7),   r(8),      r(9, 10),  r(11, 12), r(13),     r(14, 15), r(16, 20)}},
    {Band29to70, Male,   F::M,  {r(0, 5),   r(6, 7),   r(8),      r(9, 10),  r(11),     r(12, 13), r(14, 15), r(16, 17), r(18, 19), r(20, 26)}},
    {Band29to70, Male,   F::N,  {r(0, 6),   r(7),      r(8, 9),   r(10),     r(11),     r(12, 13), r(14),     r(15),     r(16, 17), r(18, 20)}},
    {Band29to70, Male,   F::O,  {r(0, 2),   r(3),      r(4, 5),   r(6, 7),   r(8, 9),   r(10, 11), r(12),     r(13, 15), r(16, 17), r(18, 26)}},
    {Band29to70, Male,   F::Q1, {r(0, 4),   r(5, 6),   r(7),      r(8),      r(9, 10),  r(11),     r(12, 13), r(14),     r(15, 16), r(17, 20)}},
    {Band29to70, Male,   F::Q2, {r(0, 3),   r(4),      r(5, 6),   r(7, 8),   r(9, 10),  r(11),     r(12, 13), r(14, 15), r(16, 17), r(18, 20)}},
    {Band29to70, Male,   F::Q3, {r(0, 4),   r(5, 6),   r(7, 8),   r(9),      r(10, 11), r(12),     r(13, 14), r(15),     r(16, 17), r(18, 20)}},
    {Band29to70, Male,   F::Q4, {r(0),      r(1, 2),   r(3, 5),   r(6, 7),   r(8, 10),  r(11, 12), r(13, 15), r(16, 17), r(18, 19), r(20, 26)}},

    // 29-70, women
    {Band29to70, Female, F::A,  {r(0, 4),   r(5, 6),   r(7, 8),   r(9, 10),  r(11),     r(12, 13), r(14, 15), r(16),     r(17, 18), r(19, 20)}},
    {Band29to70, Female, F::B,  {r(0, 1),   r(2),      r(3),      r(4),      r(5),      r(6),      r(7),      r(8, 9),   r(10),     r(11, 20)}},
    {Band29to70, Female, F::C,  {r(0, 7),   r(8, 9),   r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 20), r(21, 22), r(23, 24), r(25, 26)}},
    {Band29to70, Female, F::E,  {r(0, 2),   r(3),      r(4, 5),   r(6, 7),   r(8, 9),   r(10, 11), r(12, 14), r(15, 16), r(17, 18), r(19, 26)}},
    {Band29to70, Female, F::F,  {r(0, 4),   r(5, 6),   r(7, 8),   r(9, 10),  r(11, 13), r(14, 15), r(16, 17), r(18, 19), r(20, 21), r(22, 26)}},
    {Band29to70, Female, F::G,  {r(0, 6),   r(7),      r(8, 9),   r(10, 11), r(12, 13), r(14, 15), r(16),     r(17),     r(18, 19), r(20)}},
    {Band29to70, Female, F::H,  {r(0, 2),   r(3, 4),   r(5, 7),   r(8, 9),   r(10, 12), r(13, 14), r(15, 17), r(18, 20), r(21, 22), r(23, 26)}},
    {Band29to70, Female, F::I,  {r(0, 5),   r(6, 7),   r(8),      r(9, 10),  r(11),     r(12, 13), r(14),     r(15, 16), r(17),     r(18, 20)}},
    {Band29to70, Female, F::L,  {r(0, 1),   r(2),      r(3, 4),   r(5),      r(6, 7),   r(8),      r(9, 10),  r(11),     r(12, 13), r(14, 20)}},
    {Band29to70, Female, F::M,  {r(0, 6),   r(7),      r(8, 9),   r(10, 11), r(12),     r(13, 14), r(15, 16), r(17),     r(18, 19), r(20, 26)}},
    {Band29to70, Female, F::N,  {r(0, 5),   r(6),      r(7),      r(8, 9),   r(10),     r(11),     r(12, 13), r(14),     r(15),     r(16, 20)}},
    {Band29to70, Female, F::O,  {r(0, 3),   r(4),      r(5, 6),   r(7, 8),   r(9, 10),  r(11, 12), r(13, 14), r(15, 16), r(17, 18), r(19, 26)}},
    {Band29to70, Female, F::Q1, {r(0, 3),   r(4),      r(5),      r(6, 7),   r(8),      r(9),      r(10, 11), r(12, 13), r(14),     r(15, 20)}},
    {Band29to70, Female, F::Q2, {r(0, 3),   r(4),      r(5, 6),   r(7, 8),   r(9),      r(10, 11), r(12, 13), r(14, 15), r(16, 17), r(18, 20)}},
    {Band29to70, Female, F::Q3, {r(0, 5),   r(6, 7),   r(8),      r(9, 10),  r(11),     r(12, 13), r(14),     r(15, 16), r(17),     r(18, 20)}},
    {Band29to70, Female, F::Q4, {r(0, 2),   r(3, 4),   r(5, 7),   r(8, 10),  r(11, 12), r(13, 15), r(16, 17), r(18, 20), r(21, 22), r(23, 26)}},

};
// clang-format on

constexpr int SexCount = 2;
// Three bands, two sexes and sixteen factors make 3 * 2 * 16 = 96. It is both the size of the key
// index and the number of norm rows the assertions below demand.
constexpr int RowCount = AgeBandCount * SexCount * PrimaryFactorCount;
// Marks a key that no row has claimed. It must lie outside the valid positions, which start at 0.
constexpr int NoRow = -1;

// Numbers the combinations densely, with the factor changing fastest, then the sex, then the band.
// Band value 1, sex value 1 and factor index 2 give (1 * 2 + 1) * 16 + 2 = 50; the largest, 2, 1
// and 15, give 95. This holds only while the enum values of band and sex count up from 0 without
// gaps. Building the index and reading it both go through this function, so they cannot disagree
// about the formula.
constexpr int rowKey(AgeBand band, Sex sex, PrimaryFactor factor)
{
    return (static_cast<int>(band) * SexCount + static_cast<int>(sex)) * PrimaryFactorCount
           + factorIndex(factor);
}

// Maps a rowKey to the position of its row in norms, so a lookup needs no search and the rows may
// stand in any order in the list. The lambda runs at once, during compilation; a key outside the
// array would therefore be a build error and not a stray write.
constexpr auto rowByKey = [] {
    std::array<int, RowCount> table{};
    // Value initialization alone would leave zeros, and 0 is the position of a real row, so a
    // combination without a row would silently read the first one. The marker lets the assertion
    // below find it.
    table.fill(NoRow);
    // Two rows with the same key do not collide here: the later one replaces the earlier. The
    // assertions after the lambda are what catch this.
    for (int i = 0; i < static_cast<int>(std::size(norms)); ++i)
        table[rowKey(norms[i].band, norms[i].sex, norms[i].factor)] = i;
    return table;
}();

// Together with the next assertion this proves that each key has exactly one row. With 96 rows for
// 96 keys, a duplicated row must leave some other key without one. Neither assertion looks at the
// intervals, so a mistyped bound in a row still compiles.
static_assert(std::size(norms) == RowCount);
// Names the failure when a row is missing or carries the wrong band, sex or factor, since its
// proper key then still holds NoRow.
static_assert(std::ranges::find(rowByKey, NoRow) == rowByKey.end(), "every band, sex and factor has a norm row");

} // namespace

// The span refers to the static table itself, so it stays valid for the whole run and copies
// nothing. Rows come in the order they are written above, which callers should not confuse with
// rowKey order.
std::span<const StenNormRow> StenNorms::rows()
{
    return norms;
}

// Needs declared enumerators: a value cast from outside the enums would yield a key beyond the
// index, and no check is made at run time. The returned reference points into the static table and
// never expires.
const StenNormRow &StenNorms::row(AgeBand band, Sex sex, PrimaryFactor factor)
{
    // Two steps: the key gives a position, the position gives the row. NoRow cannot turn up as a
    // subscript here, because the build fails if any entry still holds it.
    return norms[rowByKey[rowKey(band, sex, factor)]];
}

// Must agree with the end of the last interval in every row of the factor. If a bound here were
// lower than that end, stenFor would refuse scores the row covers.
int tableBound(PrimaryFactor factor)
{
    switch (factor) {
    case F::C:
    case F::E:
    case F::F:
    case F::H:
    case F::M:
    case F::O:
    case F::Q4:
        return 26;
    // Covers the remaining factors, A, B, G, I, L, N, Q1, Q2 and Q3, whose rows end at 20. A newly
    // added factor would also land here without a warning, so one with a longer scale needs its
    // own case above.
    default:
        return 20;
    }
}

// The same raw score can give different stens in different rows: for men and factor B, raw 10 is
// sten 8 in the 19-28 band but sten 9 in the 29-70 band.
std::optional<int> stenFor(AgeBand band, Sex sex, PrimaryFactor factor, int raw)
{
    // Both limits are themselves accepted: for factor A, 0 and 20 pass while -1 and 21 return no
    // sten. Scores are refused, not clamped to sten 1 or 10.
    if (raw < 0 || raw > tableBound(factor))
        return std::nullopt;
    const StenNormRow &norm = StenNorms::row(band, sex, factor);
    // Goes upward and stops at the first interval that contains the score. As the intervals of a
    // row do not overlap, at most one can match, and the direction does not affect the result.
    for (int sten = MinSten; sten <= MaxSten; ++sten) {
        // Stens count from 1 and the array from 0, hence the subtraction: sten 1 reads element 0
        // and sten 10 reads element 9.
        if (norm.stens[sten - 1].contains(raw))
            return sten;
    }
    // Reached only for a score within the bound that no interval of the row contains, which would
    // mean a gap in the row.
    return std::nullopt;
}

// The bands are not equal: three stens are low, three are middle and four are high. Sten 6 is
// therefore still "Средний" and sten 7 already "Высокий".
QString levelOf(int sten)
{
    if (sten >= 1 && sten <= 3)
        return QStringLiteral("Низкий");
    if (sten >= 4 && sten <= 6)
        return QStringLiteral("Средний");
    if (sten >= 7 && sten <= 10)
        return QStringLiteral("Высокий");
    // Values such as 0 or 11 end here with a null QString, so a caller can tell them apart with
    // isEmpty().
    return {};
}

} // namespace questionnaire_b
