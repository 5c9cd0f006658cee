--map given several times maps the positions in each output file named by
that file's own marks, in one pass over the messages, as ld65 names the
modules of one link; with --notes each one's body marks are read too.
=== args
--map=a.s --notes --map=b.s
=== file a.s
; line 3 "a.asm"
jsr far
=== file b.s
; line 7 "b.asm"
nop
; in expansion of M, body line "m.inc", 2
; line 9 "b.asm"
far: brk
=== stdin
a.s(2): Error: one
b.s(5): Error: two
  a.s(2), b.s(2)
=== stdout
a.asm(3): Error: one
b.asm(9): Error: two
note: in expansion of M, body line m.inc:2
  a.asm(3), b.asm(7)
