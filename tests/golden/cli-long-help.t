--help prints the usage text and then the long options, with status 0; the
input file is not opened and no output file is made.
=== args
-q main.asm --help
=== absent mekro.out
=== stdout
@usage
long options:
  --line-format=FORMAT - line markers as mekro, ca65, cpp or comment (implies -l)
  --label-prefix=TEXT  - generated labels are TEXT and a number (default __)
  --include-dir=DIR    - search DIR for #include <name> first (repeatable)
  --deps=FILE          - write a make dependency file
  --map=OUTFILE        - map assembler messages on standard input back to the sources (repeatable)
  --warn               - warn where mekro's rules silently change what a line says
  --notes              - add notes under messages that lead to the cause
  --syntax=ASM         - read sources as ASM does: mekro, ca65, 64tass, acme, xa or dasm
  --ext                - the extended language (#rept, #for, #once, #warning, ...)
  --import-defines=FILE - predefine the #define constants of a C header (repeatable)
  --help               - this text
  --version            - the name and version
