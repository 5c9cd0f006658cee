// What the program asks of the compiler beyond the language itself.
#pragma once

// Every call in the function put in line, and the calls in those: for the
// few paths that each text line takes, where a call costs as much as the
// work it does. Other compilers do without.
// MEKRO_COLD: a path that a text line seldom takes, kept out of line so
// that the hot path stays small. MEKRO_INLINE: a small step of such a path
// that must be put in line where the compiler would not.
#if defined(__GNUC__) || defined(__clang__)
#define MEKRO_FLATTEN [[gnu::flatten]]
#define MEKRO_COLD [[gnu::noinline, gnu::cold]]
#define MEKRO_INLINE [[gnu::always_inline]] inline
#else
#define MEKRO_FLATTEN
#define MEKRO_COLD
#define MEKRO_INLINE inline
#endif
