#include "scan/scan.hpp"

namespace mekro {
static_assert(detail::sep_table.sep[0] && detail::sep_table.sep[static_cast<unsigned char>(' ')] &&
              !detail::sep_table.sep[static_cast<unsigned char>('.')]);
}  // namespace mekro
