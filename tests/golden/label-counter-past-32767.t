The label counter does not stop or wrap at 32767: it keeps counting, and
its labels grow past seven characters ("__32768"). S runs 64 "next"
commands, T runs 63 and prints; a line of 128 calls moves the counter by
8192, so three full lines and one of 127 S and a T print __32767. Lines that
only count are left blank and dropped. Values past 32767 also go on the
stack and come back from it.
=== args
main.asm
=== file main.asm
#define S %%next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next%%
#define T %%next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,next,pcur%%
S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S
S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S
S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S
S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S S T
%%next,pcur%% %%next,push,pcur%%
%%ptop,pop%%
=== out
__32767
__32768 __32769
__32769
=== stdout
Working...
done, no errors
