With --notes and --line-format=cpp, the body mark of a line goes before its
own mark, so that the mark stays right before the line it names; a ':' in
a name is escaped as "\072" (xa ends a remark at a ':'). Windows allows no
':' in a file's name.
=== args
--notes --line-format=cpp -o out.s a:b.asm
=== file a:b.asm
#begindef TWO
 nop
 rts
#enddef
 TWO
=== out out.s
; in expansion of TWO, body line "a\072b.asm", 2
# 5 "a:b.asm"
nop
; in expansion of TWO, body line "a\072b.asm", 3
# 5 "a:b.asm"
 rts
=== stdout
Working...
done, no errors
=== posix
