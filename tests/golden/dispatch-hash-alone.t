A "#" alone, or followed by blanks and tabs only, is ignored without a message.
=== args
main.asm
=== file main.asm
#
   #
#	 	
	 # 
text
=== out
text
=== stdout
Working...
done, no errors
