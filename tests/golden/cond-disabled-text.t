Text lines in a disabled block are dropped unseen: no macro call is read
(the unclosed M(1 draws nothing), no label group runs (the label counter and
stack do not move, an unterminated group draws nothing), and #define and #msg
do nothing there. A directive line never runs a group either: #msg prints
its text as written.
Rows: #if cond false, #endif disable=d, #ifdef cond false.
=== args
main.asm
=== file main.asm
#define M(a) [a]
#if Z
M(1
%%next
x %%next,push%% M(2)
%%pop%%
#define Q 1
#msg hidden
#endif
#ifdef Q
q
#endif
#msg %%next%% M(3)
M(4) %%pcur%%
=== out
[4] __0
=== stdout
Working...
%%next%% M(3)
done, no errors
