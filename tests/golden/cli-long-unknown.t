A long option that is not known, and near no option, is named on one line
before the usage text; a line after it points at --help, which lists the
long options. Status 255, before any file is opened.
=== args
main.asm --quiet
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro: unknown option '--quiet'
@usage
  --help         - list the long options
=== status
255
