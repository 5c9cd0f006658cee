--map without --notes reads past the body marks: the messages are mapped as
they are, with no note.
=== args
--map=prog.s
=== file prog.s
; in expansion of STORE, body line "prog.asm", 2
; line 2 "lib/io.inc"
sta $10
=== stdin
prog.s (3): error: two
=== stdout
lib/io.inc (2): error: two
