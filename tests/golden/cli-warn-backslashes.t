--warn reads backslashes as the expander does: a backslash protects the byte
after it, a protected backslash too. In line 1 the second backslash protects
the '"', which opens no string, so ';' cuts the line and is warned of; in
line 2 the string that opens holds the ';' and the remark's backslash: the
'"' that an assembler without escapes reads as its end is warned of, at the
line where the joined line ends.
=== args
--warn main.asm
=== file main.asm
	lda \\"x ';'
	db "\\" ; x \
	nop
=== out
lda \\"x '
db "\\" ; x 	nop
=== stdout
Working...
main.asm:1: warning: ';' in a character literal starts a remark; write $3b, or give --syntax=ASM
main.asm:3: warning: a backslash keeps '"' from closing the string; where the assembler reads no escapes, give --syntax=ASM, or write the backslash as $5c
done, no errors
