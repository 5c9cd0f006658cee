#rept's errors: no count, a count that is no number or is past 65535, a
NAME that is no word, a stray #endrept, an #if block that crosses the
loop's end (the loop is dropped), and a loop that the input ends in. A
loop whose header failed still reads its body, which is then dropped.
=== args
-q --ext main.asm
=== file main.asm
#rept
a
#endrept
#rept 65536
b
#endrept
#rept 3x
c
#endrept
#rept $
d
#endrept
#rept 2, +
e
#endrept
#rept 2, x y
f
#endrept
#endrept
#endfor
#rept 2
#ifndef X
g
#endrept
#endif
#ifndef X
#rept 2
#endif
h
#endrept
#rept 1
#endfor
i
#endrept
#rept 2
j
=== out
i
=== stdout
main.asm:1: missing argument
main.asm:4: bad count
main.asm:7: bad count
main.asm:10: bad count
main.asm:13: syntax
main.asm:16: syntax
main.asm:19: endrept without rept
main.asm:20: endfor without for
main.asm:24: if block across loop end
main.asm:25: endif without if
main.asm:30: if block across loop end
main.asm:32: endfor without for
main.asm:37: rept without endrept
main.asm:38: if without endif
summary: 14 error(s)
=== status
255
