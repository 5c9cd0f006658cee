A misspelt long option names the option it is nearest to, before the usage
text and the pointer at --help; status 255.
=== args
--lineformat=ca65 main.asm
=== file main.asm
nop
=== absent mekro.out
=== stdout
mekro: unknown option '--lineformat=ca65'; did you mean --line-format?
@usage
  --help         - list the long options
=== status
255
