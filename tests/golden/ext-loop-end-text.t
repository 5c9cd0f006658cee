Text after the #endrept or #endfor that ends a loop is "syntax", as after
#endif, and the loop still runs; a remark there is no text. A nested loop's
end is looked at when that loop runs, once in each outer copy. In disabled
text nothing is looked at.
=== args
-q --ext main.asm
=== file main.asm
#rept 2
x
#endrept junk
#for a in b
y
#endfor ; remark
#rept 2
#rept 1
z
#endrept 1
#endrept
#ifdef NONE
#rept 1
#endrept junk
#endif
=== out
x
x
y
z
z
=== stdout
main.asm:3: syntax
main.asm:10: syntax
main.asm:10: syntax
summary: 3 error(s)
=== status
255
