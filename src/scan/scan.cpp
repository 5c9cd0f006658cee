/*
 * Checks the byte classes at compile time; nothing here runs.
 */
#include "scan/scan.hpp"

namespace mekro {
// NUL must count as a separator, or match() would reject a word ending the text.
static_assert(is_sep('\0') == 1 && is_sep(' ') == 1 && is_sep('.') == 0 && is_sep(static_cast<char>(252)) == 0);
static_assert(detail::spans_of<bytes::NAME, 128>.count == 5);
static_assert(detail::spans_of<bytes::LINE_STOP, 256>.count == 2 && detail::spans_of<bytes::LINE_STOP, 256>.holes == 1);
}  // namespace mekro
