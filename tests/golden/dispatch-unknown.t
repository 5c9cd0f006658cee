Unrecognised directives are reported with the rest of the line as written
(not expanded, remark included, never cut short): keywords are lower case and
must be followed by a separator, so #IF, #Define, #msgX, #include.x and
#endif.x are unknown, as is a remark right after the "#".
=== args
main.asm
=== file main.asm
#define X 1
#IF X
#Define Y 2
#msgX hello
#include.x "a.inc"
#endif.x
#;note
  #  pragma X once ; why
#bogus 0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789
X
=== out
1
=== stdout
Working...
main.asm:2: unknown directive "IF X"
main.asm:3: unknown directive "Define Y 2"
main.asm:4: unknown directive "msgX hello"
main.asm:5: unknown directive "include.x "a.inc""
main.asm:6: unknown directive "endif.x"
main.asm:7: unknown directive ";note"
main.asm:8: unknown directive "pragma X once ; why"
main.asm:9: unknown directive "bogus 0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"
summary: 8 error(s)
=== status
255
