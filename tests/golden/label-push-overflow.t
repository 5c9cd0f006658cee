Twenty pushes fit (the counter values 0 to 19); the 21st reports
"specialstack overflow" and pushes nothing, so the top stays __19. The stack
is left full: at the end "non empty special stack at end of file" comes
once, with the main file and the line one past its last.
=== args
main.asm
=== file main.asm
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%push,next%%
%%ptop%%
%%push%%
%%ptop,pop%%
%%ptop%%
=== out
__19
__19
__18
=== stdout
Working...
main.asm:22: specialstack overflow
main.asm:25: non empty special stack at end of file
summary: 2 error(s)
=== status
255
