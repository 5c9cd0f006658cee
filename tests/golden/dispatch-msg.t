#msg prints the rest of the line after its blanks, as written: a macro name is
not expanded, a remark and trailing blanks are kept. An #msg without text
prints an empty line, also when blanks follow it. #msg is neither counted nor located.
=== args
main.asm
=== file main.asm
#define X 1
#msg value X ; a remark  
#msg
#msg 	 
	#	msg	tabbed
X
=== out
1
=== stdout
Working...
value X ; a remark  


tabbed
done, no errors
