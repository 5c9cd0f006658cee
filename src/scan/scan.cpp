#include "scan/scan.hpp"

namespace mekro {
static_assert(detail::sep_table.sep[0] && detail::sep_table.sep[' '] && !detail::sep_table.sep['.']);
}  // namespace mekro
