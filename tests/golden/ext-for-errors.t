#for's errors: no NAME, no "in", a NAME that is no word; a stray #endfor;
a #for that the input ends in. In disabled text a #for's body is read and
dropped, and its lines are not looked at.
=== args
-q --ext main.asm
=== file main.asm
#for
#endfor
#for x
#endfor
#for x of a, b
#endfor
#for + in a
#endfor
#endfor
#ifdef NONE
#for x in a
#else
#endfor
#endif
#for x in a, b
 x
=== out
=== stdout
main.asm:1: missing argument
main.asm:3: syntax
main.asm:5: syntax
main.asm:7: syntax
main.asm:9: endfor without for
main.asm:17: for without endfor
summary: 6 error(s)
=== status
255
