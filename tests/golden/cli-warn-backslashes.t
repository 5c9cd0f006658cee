--warn reads backslashes as the expander does: a backslash protects the byte
after it, a protected backslash too. In line 1 the second backslash protects
the '"', which opens no string, so ';' cuts the line and is warned of; in
line 2 the string that opens holds the ';' and the remark's backslash.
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
main.asm:1: warning: ';' in a character literal starts a remark
done, no errors
