A #define line of words alone up to its remark keeps its text, less the
remark, as a line with a string, a call, a protected byte or an apostrophe
is read: the blank or tab before the remark stays (a tab as a blank), a ";"
in a string stays, a "%" is text, a call in the body is expanded, and a
line at the line limit (498 bytes) is whole.
=== args
-q main.asm
=== file main.asm
#define VBASE $8000 ; high byte
#define TAB	$01	; a tab
#define STR "a;b" ; a string
#define PCT 1%2 ; a percent
#define CALL VBASE+1 ; a call
#define ESC \;1 ; a protected remark byte
#define APOS 'a ; an apostrophe
#define NONE
#define SPACE  
#define LONG lllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllll ; r
[VBASE] [TAB] [STR] [PCT] [CALL] [ESC] [APOS] [NONE] [SPACE]
LONG
=== out
[$8000 ] [$01 ] ["a;b" ] [1%2 ] [$8000 +1 ] [\;1 ] ['a ] [] []
lllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllllll 
