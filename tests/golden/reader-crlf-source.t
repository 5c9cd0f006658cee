A source written with CR LF line ends, as Windows editors write them, in
every kind of line: directives, a multi-line body, an included file, a
remark. Every CR is dropped as it is read, so the output is byte for byte
what the same source with LF line ends gives (LF only, no CR), on every
system.
=== args
-q -l main.asm
=== file main.asm esc
; made on Windows\x0d
#define BORDER $d020\x0d
#define SET(v) lda #v\x0d
#begindef FLASH(n)\x0d
        SET(n)\x0d
        sta BORDER\x0d
#enddef\x0d
#include "inc.asm"\x0d
#ifdef BORDER\x0d
        FLASH(2)   ; red\x0d
#else\x0d
        nop\x0d
#endif\x0d
        rts\x0d
=== file inc.asm esc
init:   SET(0)\x0d
=== out
	.line 1,inc.asm,main.asm
init:   lda #0
	.line 10,main.asm
lda #2
        sta $d020   
	.line 14,main.asm
rts
