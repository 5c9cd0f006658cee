--syntax=ASM: with 298 -d entries and #define P and D300, the table holds
300 macros, and the definitions after them are made as well: the table holds
as many as memory does, and only real faults are reported (the "syntax" of
X=1, P already defined; #define D300 z reads as "x z", a new macro x; M1
from -d is empty).
=== args
-dM1 -dM2 -dM3 -dM4 -dM5 -dM6 -dM7 -dM8 -dM9 -dM10 -dM11 -dM12 -dM13 -dM14 -dM15 -dM16 -dM17 -dM18 -dM19 -dM20 -dM21 -dM22 -dM23 -dM24 -dM25 -dM26 -dM27 -dM28 -dM29 -dM30 -dM31 -dM32 -dM33 -dM34 -dM35 -dM36 -dM37 -dM38 -dM39 -dM40 -dM41 -dM42 -dM43 -dM44 -dM45 -dM46 -dM47 -dM48 -dM49 -dM50 -dM51 -dM52 -dM53 -dM54 -dM55 -dM56 -dM57 -dM58 -dM59 -dM60 -dM61 -dM62 -dM63 -dM64 -dM65 -dM66 -dM67 -dM68 -dM69 -dM70 -dM71 -dM72 -dM73 -dM74 -dM75 -dM76 -dM77 -dM78 -dM79 -dM80 -dM81 -dM82 -dM83 -dM84 -dM85 -dM86 -dM87 -dM88 -dM89 -dM90 -dM91 -dM92 -dM93 -dM94 -dM95 -dM96 -dM97 -dM98 -dM99 -dM100 -dM101 -dM102 -dM103 -dM104 -dM105 -dM106 -dM107 -dM108 -dM109 -dM110 -dM111 -dM112 -dM113 -dM114 -dM115 -dM116 -dM117 -dM118 -dM119 -dM120 -dM121 -dM122 -dM123 -dM124 -dM125 -dM126 -dM127 -dM128 -dM129 -dM130 -dM131 -dM132 -dM133 -dM134 -dM135 -dM136 -dM137 -dM138 -dM139 -dM140 -dM141 -dM142 -dM143 -dM144 -dM145 -dM146 -dM147 -dM148 -dM149 -dM150 -dM151 -dM152 -dM153 -dM154 -dM155 -dM156 -dM157 -dM158 -dM159 -dM160 -dM161 -dM162 -dM163 -dM164 -dM165 -dM166 -dM167 -dM168 -dM169 -dM170 -dM171 -dM172 -dM173 -dM174 -dM175 -dM176 -dM177 -dM178 -dM179 -dM180 -dM181 -dM182 -dM183 -dM184 -dM185 -dM186 -dM187 -dM188 -dM189 -dM190 -dM191 -dM192 -dM193 -dM194 -dM195 -dM196 -dM197 -dM198 -dM199 -dM200 -dM201 -dM202 -dM203 -dM204 -dM205 -dM206 -dM207 -dM208 -dM209 -dM210 -dM211 -dM212 -dM213 -dM214 -dM215 -dM216 -dM217 -dM218 -dM219 -dM220 -dM221 -dM222 -dM223 -dM224 -dM225 -dM226 -dM227 -dM228 -dM229 -dM230 -dM231 -dM232 -dM233 -dM234 -dM235 -dM236 -dM237 -dM238 -dM239 -dM240 -dM241 -dM242 -dM243 -dM244 -dM245 -dM246 -dM247 -dM248 -dM249 -dM250 -dM251 -dM252 -dM253 -dM254 -dM255 -dM256 -dM257 -dM258 -dM259 -dM260 -dM261 -dM262 -dM263 -dM264 -dM265 -dM266 -dM267 -dM268 -dM269 -dM270 -dM271 -dM272 -dM273 -dM274 -dM275 -dM276 -dM277 -dM278 -dM279 -dM280 -dM281 -dM282 -dM283 -dM284 -dM285 -dM286 -dM287 -dM288 -dM289 -dM290 -dM291 -dM292 -dM293 -dM294 -dM295 -dM296 -dM297 -dM298 -q --syntax=acme main.asm
=== file main.asm
#define P(a) <a>
#define D300 x
#define D301 y
#define P 1
#define X=1
#define D300 z
#begindef B301
body
#enddef
D301 M1 x B301 P(q)
=== out
y  z body <q>
=== stdout
main.asm:4: redefined macro
main.asm:5: syntax
summary: 2 error(s)
=== status
255
