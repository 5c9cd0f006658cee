--warn: by mekro's own rules a backslash protects the '"' after it, so the
string of '.byte "C:\", 0' stays open: its remark is not cut and a macro
after it is not expanded. Assemblers without escapes end the string there.
The warning points at --syntax and at $5c for the backslash. Two
backslashes keep it open too, since the second protects the '"' in turn;
before another byte they do not. A '"' that a backslash protects outside
strings, and a string that ends at a '"' of its own, draw none.
=== args
--warn main.asm
=== file main.asm
#define ZERO 0
	.byte "C:\", ZERO ; path
	.byte "a\\b", ZERO
	.byte "a\\", ZERO
	lda \"x ; y
	.byte "ok", ZERO ; z
=== out
.byte "C:\", ZERO ; path
.byte "a\\b", 0
.byte "a\\", ZERO
lda \"x 
.byte "ok", 0 
=== stdout
Working...
main.asm:2: warning: a backslash keeps '"' from closing the string; where the assembler reads no escapes, give --syntax=ASM, or write the backslash as $5c
main.asm:4: warning: a backslash keeps '"' from closing the string; where the assembler reads no escapes, give --syntax=ASM, or write the backslash as $5c
done, no errors
