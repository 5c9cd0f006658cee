With --notes under --ext, each "syntax" of a loop header, of a loop's end
and of #once says what was expected there and what was found.
=== args
--ext --notes main.asm
=== file main.asm
#rept 2,
#endrept
#rept 2, 1x
#endrept
#rept 1, n junk
#endrept
#for x
#endfor
#for x on 1
#endfor
#for , 1
#endfor
#once x
#rept 1
#endrept junk
#for v in 1
#endfor junk
=== stdout
Working...
main.asm:1: syntax
main.asm:1: note: expected a name after the count's ",", found the end of the line
main.asm:5: syntax
main.asm:5: note: expected the end of the line after the name, found "junk"
main.asm:7: syntax
main.asm:7: note: expected "in" after the name, found the end of the line
main.asm:9: syntax
main.asm:9: note: expected "in" after the name, found "on 1"
main.asm:11: syntax
main.asm:11: note: expected a name, found ", 1"
main.asm:13: syntax
main.asm:13: note: expected the end of the line after #once, found "x"
main.asm:15: syntax
main.asm:15: note: expected the end of the line after #endrept, found "junk"
main.asm:17: syntax
main.asm:17: note: expected the end of the line after #endfor, found "junk"
summary: 8 error(s)
=== status
255
