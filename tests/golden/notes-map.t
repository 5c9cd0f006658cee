--map --notes: under a message that names a line a macro body brought, a
note names the macro and the body line, after the message mapped to the
call line; a line of no body, and a message naming no line of the file,
get none. Lines after a body mark's line are not its.
=== args
--map=prog.s --notes
=== file prog.s
; line 1 "lib/io.inc"
ldx #0
; in expansion of STORE, body line "prog.asm", 2
; line 2 "lib/io.inc"
sta $10
; in expansion of STORE, body line "a\"b\072.asm", 3
sta ($10
; line 8 "prog.asm"
rts
=== stdin
prog.s (2): error: one
prog.s (5): error: two
prog.s (7): error: three
prog.s (9): error: four
other.s (5): error: five
prog.s:line 7: 1008:Syntax error
=== stdout
lib/io.inc (1): error: one
lib/io.inc (2): error: two
note: in expansion of STORE, body line prog.asm:2
lib/io.inc (2): error: three
note: in expansion of STORE, body line a"b:.asm:3
prog.asm (8): error: four
other.s (5): error: five
lib/io.inc:line 2: 1008:Syntax error
note: in expansion of STORE, body line a"b:.asm:3
