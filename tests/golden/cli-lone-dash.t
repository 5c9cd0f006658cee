A lone "-" holds no option letter and is passed over.
=== args
- main.asm -
=== file main.asm
  nop
=== out
nop
=== stdout
Working...
done, no errors
